/*
 * Wraps a font that either belongs to a widget, when m_widget is set, or is held in m_own. Each
 * property reads through font() and writes a changed copy through setFont, so both cases behave
 * the same. Size and Height convert between points and pixels at Dpi, Style maps bit positions to
 * QFont flags through styleFlags, and Color is written into the widget's palette.
 */
#include "platform/widgets/Font.h"

#include <QtMath>

namespace ravlinc {

namespace {

// Each style element and the QFont flag it stands for.
struct StyleFlag {
    TFontStyle style;
    bool (QFont::*get)() const;
    void (QFont::*set)(bool);
};

// Each entry ties a TFontStyle bit position to a QFont getter and setter; the bit 1 << fsBold
// stands for bold.
constexpr StyleFlag styleFlags[] = {{fsBold, &QFont::bold, &QFont::setBold},
                                    {fsItalic, &QFont::italic, &QFont::setItalic},
                                    {fsUnderline, &QFont::underline, &QFont::setUnderline},
                                    {fsStrikeOut, &QFont::strikeOut, &QFont::setStrikeOut}};

} // namespace

const ClassInfo &TFont::staticClassInfo()
{
    static const ClassInfo graphics(QStringLiteral("TGraphicsObject"), &TPersistent::staticClassInfo());
    static const ClassInfo info(
        QStringLiteral("TFont"), &graphics,
        {prop::integer(QStringLiteral("Charset"), &TFont::Charset, &TFont::SetCharset),
         prop::named(QStringLiteral("Color"), colors::idents, &TFont::Color, &TFont::SetColor),
         prop::integer(QStringLiteral("Height"), &TFont::Height, &TFont::SetHeight),
         prop::string(QStringLiteral("Name"), &TFont::Name, &TFont::SetName),
         prop::integer(QStringLiteral("Size"), &TFont::Size, &TFont::SetSize),
         prop::set<TFontStyle>(QStringLiteral("Style"), &TFont::Style, &TFont::SetStyle)});
    return info;
}

QFont TFont::font() const
{
    return m_widget ? m_widget->font() : m_own;
}

void TFont::setFont(const QFont &font)
{
    if (m_widget)
        m_widget->setFont(font);
    else
        m_own = font;
}

void TFont::SetName(const QString &name)
{
    QFont f = font();
    // The family list is replaced by the one name.
    f.setFamilies({name});
    setFont(f);
}

int TFont::Size() const
{
    const QFont f = font();
    // A pixel-sized font reports points through Dpi: with Dpi 96, 16 pixels gives 16 * 72 / 96 =
    // 12 points.
    if (f.pixelSize() > 0)
        return qRound(f.pixelSize() * 72.0 / Dpi);
    return qRound(f.pointSizeF());
}

void TFont::SetSize(int points)
{
    // Zero or negative sizes are ignored; setPointSize replaces any pixel size.
    if (points <= 0)
        return;
    QFont f = font();
    f.setPointSize(points);
    setFont(f);
}

int TFont::Height() const
{
    const QFont f = font();
    // Height is negative; for a point-sized font it is derived, so 9 points at Dpi 96 gives -12.
    if (f.pixelSize() > 0)
        return -f.pixelSize();
    return -qRound(f.pointSizeF() * Dpi / 72.0);
}

void TFont::SetHeight(int pixels)
{
    // Zero is ignored and the sign dropped, so 12 and -12 both set 12 pixels, which Height reads
    // back as -12.
    if (pixels == 0)
        return;
    QFont f = font();
    f.setPixelSize(qAbs(pixels));
    setFont(f);
}

void TFont::SetColor(TColor color)
{
    m_color = color;
    // Without a widget the colour is only stored, for Color and Assign to read.
    if (!m_widget)
        return;
    QPalette palette = m_widget->palette();
    const QColor shown = colors::toQColor(color);
    // Set in three roles so label text, edit text and button captions all take the colour.
    palette.setColor(QPalette::WindowText, shown);
    palette.setColor(QPalette::Text, shown);
    palette.setColor(QPalette::ButtonText, shown);
    m_widget->setPalette(palette);
}

int TFont::Style() const
{
    const QFont f = font();
    int style = 0;
    for (const StyleFlag &flag : styleFlags)
        if ((f.*flag.get)())
            style |= 1 << flag.style;
    return style;
}

void TFont::SetStyle(int style)
{
    QFont f = font();
    for (const StyleFlag &flag : styleFlags)
        (f.*flag.set)(style & (1 << flag.style));
    setFont(f);
}

void TFont::Assign(const TFont &other)
{
    setFont(other.font());
    m_charset = other.m_charset;
    // Going through SetColor means a widget-bound font also updates its palette.
    SetColor(other.m_color);
}

} // namespace ravlinc
