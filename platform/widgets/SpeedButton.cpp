/*
 * Builds the speed button on a QToolButton: published properties, a glyph whose changes reset the
 * icon and button style, and group logic. Grouping uses Qt's checked state. A GroupIndex above
 * zero makes the button checkable, SetDown raises the siblings under the same parent that share
 * the index, and Click reconciles Qt's own toggle with these rules before firing OnClick.
 */
#include "platform/widgets/SpeedButton.h"

namespace ravlinc {

const ClassInfo &TSpeedButton::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TSpeedButton"), &TControl::graphicControlInfo(),
        {prop::boolean(QStringLiteral("AllowAllUp"), &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp),
         prop::string(QStringLiteral("Caption"), &TSpeedButton::Caption, &TSpeedButton::SetCaption),
         prop::boolean(QStringLiteral("Down"), &TSpeedButton::Down, &TSpeedButton::SetDown),
         prop::boolean(QStringLiteral("Flat"), &TSpeedButton::Flat, &TSpeedButton::SetFlat),
         TControl::fontProperty(), prop::object(QStringLiteral("Glyph"), &TSpeedButton::Glyph),
         prop::integer(QStringLiteral("GroupIndex"), &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex),
         prop::integer(QStringLiteral("NumGlyphs"), &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs),
         TControl::parentFontProperty()});
    return info;
}

TSpeedButton::TSpeedButton(TComponent *owner) : TControl(owner)
{
    initControl(false);
    resize(23, 22);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The bitmap's change handler keeps the icon, icon size and style in step whenever the glyph
    // picture is loaded or altered.
    m_glyph.bitmap()->setChangeHandler([this] { glyphChanged(); });
    connect(this, &QToolButton::clicked, this, [this] { Click(); });
}

void TSpeedButton::SetCaption(const QString &caption)
{
    setText(caption);
    updateLook();
}

void TSpeedButton::glyphChanged()
{
    setIcon(m_glyph.icon());
    setIconSize(m_glyph.imageSize());
    updateLook();
}

void TSpeedButton::SetNumGlyphs(int count)
{
    // The button's pictures are cut anew on every change: none for the same count.
    if (count == NumGlyphs())
        return;
    m_glyph.setNumGlyphs(count);
    glyphChanged();
}

void TSpeedButton::updateLook()
{
    // No caption gives icon only, a caption without an icon gives text only, and both give text
    // beside the icon.
    setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly
                       : icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::SetGroupIndex(int index)
{
    m_groupIndex = index;
    // Only positive indexes make the button checkable; zero or a negative index turns Qt's
    // toggling off.
    setCheckable(index > 0);
}

void TSpeedButton::SetDown(bool down)
{
    if (m_groupIndex == 0 || down == Down())
        return;
    // A down button can be raised only when AllowAllUp is set, so a group cannot be left with
    // every button up.
    if (!down && !m_allowAllUp)
        return;
    setChecked(down);
    // Putting one button down raises each other button of the same index under the same parent.
    if (down)
        for (TSpeedButton *mate : groupMates())
            mate->setChecked(false);
}

QVector<TSpeedButton *> TSpeedButton::groupMates() const
{
    QVector<TSpeedButton *> mates;
    // Only direct children of the same parent widget count, not buttons elsewhere on the form.
    if (QWidget *parent = parentWidget())
        for (QObject *child : parent->children())
            if (auto *button = dynamic_cast<TSpeedButton *>(child); button && button != this
                                                                    && button->m_groupIndex == m_groupIndex)
                mates << button;
    return mates;
}

void TSpeedButton::Click()
{
    if (m_groupIndex > 0) {
        // QToolButton has toggled itself already: decide from the state before the click.
        const bool wasDown = !isChecked();
        setChecked(wasDown);
        SetDown(!wasDown);
    }
    fire(u"OnClick");
}

} // namespace ravlinc
