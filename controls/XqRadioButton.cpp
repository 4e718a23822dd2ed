/*
 * Registers Checked and OnDblClick and replaces Qt's toggling with SetChecked. Auto-exclusivity is
 * off, and the click handler goes through SetChecked(true), which unchecks the TXqRadioButton
 * siblings under the same parent widget and fires OnChange and OnClick.
 */
#include "controls/XqRadioButton.h"

#include "controls/OwnCaption.h"

#include <QMouseEvent>

namespace ravlinc {

const ClassInfo &TXqRadioButton::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TXqRadioButton"), &TRadioButton::staticClassInfo(),
        {prop::boolean(QStringLiteral("Checked"), &TXqRadioButton::Checked, &TXqRadioButton::SetChecked),
         prop::event(QStringLiteral("OnDblClick"))});
    return info;
}

TXqRadioButton::TXqRadioButton(TComponent *owner) : TRadioButton(owner)
{
    setAutoExclusive(false);
    // The user's click (TRadioButton raises OnClick for it) only selects.
    disconnect(this, &QRadioButton::clicked, this, nullptr);
    connect(this, &QRadioButton::clicked, this, [this] {
        // The native button has toggled itself: decide from the state before the click.
        const bool wasChecked = !isChecked();
        setChecked(wasChecked);
        SetChecked(true);
    });
}

void TXqRadioButton::SetChecked(bool checked)
{
    // The tab stop is set before the early return, so a repeated call still keeps it in step with
    // the state.
    SetTabStop(checked);
    if (checked == Checked())
        return;
    setChecked(checked);
    // Unchecking fires no events, and the siblings cleared below are unchecked through this same
    // path.
    if (!checked)
        return;
    if (QWidget *parent = parentWidget())
        for (QObject *child : parent->children())
            if (auto *sibling = dynamic_cast<TXqRadioButton *>(child); sibling && sibling != this)
                sibling->SetChecked(false);
    fire(u"OnChange");
    // OnClick is held back while loading, but OnChange still fires.
    if (!isLoading())
        fire(u"OnClick");
}

void TXqRadioButton::paintEvent(QPaintEvent *event)
{
    TRadioButton::paintEvent(event);
    // The caption here always sits right of the mark, whatever the alignment.
    OwnCaption::paint(*this, *this, rect().adjusted(OwnCaption::markWidth(Font()->Size()), 0, 0, 0));
}

void TXqRadioButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    TRadioButton::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        fire(u"OnDblClick");
}

void TXqRadioButton::changeEvent(QEvent *event)
{
    TRadioButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

} // namespace ravlinc
