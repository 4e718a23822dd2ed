#include "platform/widgets/GroupBox.h"

namespace ravlinc {

const ClassInfo &TGroupBox::staticClassInfo()
{
    static const ClassInfo custom(QStringLiteral("TCustomGroupBox"), &TControl::customControlInfo());
    static const ClassInfo info(QStringLiteral("TGroupBox"), &custom,
                                {prop::string(QStringLiteral("Caption"), &TGroupBox::Caption, &TGroupBox::SetCaption),
                                 TControl::colorProperty(), TControl::fontProperty(), TControl::parentFontProperty()});
    return info;
}

TGroupBox::TGroupBox(TComponent *owner) : TControl(owner)
{
    initControl(false);
    setFocusPolicy(Qt::NoFocus);
    resize(185, 105);
}

} // namespace ravlinc
