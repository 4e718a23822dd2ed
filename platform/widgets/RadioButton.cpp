/*
 * Registers TRadioButton's published properties under the button-control class info and sends user
 * clicks to the OnClick event.
 */
#include "platform/widgets/RadioButton.h"

namespace ravlinc {

const ClassInfo &TRadioButton::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TRadioButton"), &TControl::buttonControlInfo(),
        {prop::string(QStringLiteral("Caption"), &TRadioButton::Caption, &TRadioButton::SetCaption),
         prop::boolean(QStringLiteral("Checked"), &TRadioButton::Checked, &TRadioButton::SetChecked),
         TControl::colorProperty(), TControl::fontProperty(), TControl::parentFontProperty()});
    return info;
}

TRadioButton::TRadioButton(TComponent *owner) : TControl(owner)
{
    initControl(true);
    resize(113, 17);
    // OnClick is fired only from QRadioButton's clicked, which setChecked does not emit, so
    // SetChecked from code runs no OnClick.
    connect(this, &QRadioButton::clicked, this, [this] { fire(u"OnClick"); });
}

void TRadioButton::mousePressEvent(QMouseEvent *event)
{
    // When pressCancelled(this) is true, the press never reaches QRadioButton, so no selection or
    // click follows from it.
    if (!pressCancelled(this))
        QRadioButton::mousePressEvent(event);
}

} // namespace ravlinc
