/*
 * Implements TCheckBox on a QCheckBox, mapping its published State, Alignment and AllowGrayed onto
 * Qt's check state, layout direction and tristate flag. OnClick is tied to QCheckBox::clicked, so
 * setting Checked or State from code does not fire it.
 */
#include "platform/widgets/CheckBox.h"

namespace ravlinc {

const ClassInfo &TCheckBox::staticClassInfo()
{
    static const ClassInfo custom(QStringLiteral("TCustomCheckBox"), &TControl::buttonControlInfo());
    static const ClassInfo info(
        QStringLiteral("TCheckBox"), &custom,
        {prop::enumeration(QStringLiteral("Alignment"), &TCheckBox::Alignment, &TCheckBox::SetAlignment, taRightJustify),
         prop::boolean(QStringLiteral("AllowGrayed"), &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed),
         prop::string(QStringLiteral("Caption"), &TCheckBox::Caption, &TCheckBox::SetCaption),
         prop::boolean(QStringLiteral("Checked"), &TCheckBox::Checked, &TCheckBox::SetChecked),
         TControl::colorProperty(), TControl::fontProperty(), TControl::parentFontProperty(),
         prop::enumeration<TCheckBoxState>(QStringLiteral("State"), &TCheckBox::State, &TCheckBox::SetState)});
    return info;
}

TCheckBox::TCheckBox(TComponent *owner) : TControl(owner)
{
    initControl(true);
    resize(97, 17);
    connect(this, &QCheckBox::clicked, this, [this] { fire(u"OnClick"); });
}

int TCheckBox::State() const
{
    switch (checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
    }
}

void TCheckBox::SetState(int state)
{
    // Indexed by TCheckBoxState, where cbChecked is 1 and cbGrayed is 2. This differs from Qt's
    // own order, in which PartiallyChecked is 1 and Checked is 2.
    static const Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    // Out-of-range values are ignored, and the current state stays.
    if (state >= cbUnchecked && state <= cbGrayed)
        setCheckState(states[state]);
}

// taLeftJustify switches to right-to-left layout, which puts the caption on the left. Any other
// value, taCenter included, lays out left to right.
void TCheckBox::SetAlignment(int alignment)
{
    // taRightJustify: the box on the left and the caption on its right.
    setLayoutDirection(alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void TCheckBox::mousePressEvent(QMouseEvent *event)
{
    if (!pressCancelled(this))
        QCheckBox::mousePressEvent(event);
}

} // namespace ravlinc
