/*
 * Implements TButton on a QPushButton. A click, whether from the mouse or from a dialog key, first
 * passes a non-zero ModalResult to the parent form and then fires OnClick. DialogKey claims Return
 * for the focused or default button and Escape for the cancel button. Return pressed on the button
 * itself is ignored, so it travels up to the form.
 */
#include "platform/widgets/Button.h"

#include "platform/widgets/Form.h"
#include "platform/widgets/VirtualKeys.h"

#include <QKeyEvent>

namespace ravlinc {

QVector<PropertyInfo> TButton::buttonProperties()
{
    return {prop::boolean(QStringLiteral("Cancel"), &TButton::Cancel, &TButton::SetCancel),
            prop::string(QStringLiteral("Caption"), &TButton::Caption, &TButton::SetCaption),
            prop::boolean(QStringLiteral("Default"), &TButton::Default, &TButton::SetDefault),
            TControl::fontProperty(), TControl::parentFontProperty(),
            prop::integer(QStringLiteral("ModalResult"), &TButton::ModalResult, &TButton::SetModalResult)};
}

const ClassInfo &TButton::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TButton"), &TControl::buttonControlInfo(), buttonProperties());
    return info;
}

TButton::TButton(TComponent *owner) : TControl(owner)
{
    initControl(true);
    // Qt's own auto-default behaviour stays off; the Default property is kept in m_default
    // instead.
    setAutoDefault(false);
    resize(75, 25);
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TButton::Click()
{
    // A zero result leaves the form's modal result untouched.
    if (m_modalResult != 0)
        if (TForm *form = ParentForm())
            form->SetModalResult(m_modalResult);
    fire(u"OnClick");
}

bool TButton::DialogKey(int virtualKey, bool focused)
{
    const bool mine = (virtualKey == VK_RETURN && (focused || m_default)) || (virtualKey == VK_ESCAPE && m_cancel);
    // A button that cannot take focus returns false, leaving the key to whatever else handles it.
    if (!mine || !CanFocus())
        return false;
    Click();
    return true;
}

void TButton::mousePressEvent(QMouseEvent *event)
{
    if (!pressCancelled(this))
        QPushButton::mousePressEvent(event);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // Enter reaches the button through the form's dialog keys.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return event->ignore();
    QPushButton::keyPressEvent(event);
}

} // namespace ravlinc
