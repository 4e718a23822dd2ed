/*
 * Each by-name accessor resolves the possibly dotted name with PropertyTarget::resolve, then keeps
 * the target only when its kind fits the call. A failed lookup or a wrong kind gives an empty
 * target, and reads and writes through that target give the empty results the header describes.
 * SimulateClick sends a synthetic press and release straight to the control's widget.
 */
#include "platform/widgets/PropertyAccess.h"

#include "platform/widgets/Control.h"
#include "platform/widgets/PropertyPath.h"

#include <QApplication>
#include <QMouseEvent>

namespace ravlinc {

namespace {

PropertyTarget find(TPersistent *instance, const QString &propName, bool (*accepts)(PropertyKind))
{
    const PropertyTarget target = PropertyTarget::resolve(instance, propName);
    // For example, GetOrdPropByName on a String property fails the ordinal test and answers 0.
    return target && accepts(target.info()->kind) ? target : PropertyTarget();
}

bool anyKind(PropertyKind) { return true; }
// Every kind except Object and Method counts as textual, so integers and enumerations can be read
// and written as text.
bool textual(PropertyKind kind) { return kind != PropertyKind::Object && kind != PropertyKind::Method; }
bool ordinal(PropertyKind kind)
{
    return kind == PropertyKind::Integer || kind == PropertyKind::Char || kind == PropertyKind::Enumeration
        || kind == PropertyKind::Set;
}
bool method(PropertyKind kind) { return kind == PropertyKind::Method; }

} // namespace

bool HasProperty(TPersistent *instance, const QString &propName)
{
    return static_cast<bool>(find(instance, propName, anyKind));
}

QString GetStrPropByName(TPersistent *instance, const QString &propName)
{
    return find(instance, propName, textual).text();
}

void SetStrPropByName(TPersistent *instance, const QString &propName, const QString &value)
{
    find(instance, propName, textual).setText(value);
}

qint64 GetOrdPropByName(TPersistent *instance, const QString &propName)
{
    return find(instance, propName, ordinal).value().toLongLong();
}

void SetOrdPropByName(TPersistent *instance, const QString &propName, qint64 value)
{
    find(instance, propName, ordinal).setValue(QVariant(value));
}

Event GetMethodPropByName(TPersistent *instance, const QString &propName)
{
    return find(instance, propName, method).value().value<Event>();
}

void SetMethodPropByName(TPersistent *instance, const QString &propName, const Event &value)
{
    find(instance, propName, method).setValue(QVariant::fromValue(value));
}

void SimulateClick(TControl *control)
{
    if (!control)
        return;
    QWidget *widget = control->widget();
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    // The press reports the left button both as the cause and as held.
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // After the release no button is held, so buttons is NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

} // namespace ravlinc
