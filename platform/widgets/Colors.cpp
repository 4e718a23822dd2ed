/*
 * Converts between the integer colour form, QColor and colour names. Two tables drive it: plain
 * named colours, and system colours whose position in the table is the low byte of their code.
 * toQColor reads system colours from that table and swaps the byte order of all others. fromName
 * and toName search the plain table first, then the system table. idents pairs the two name
 * functions for property code.
 */
#include "platform/widgets/Colors.h"

#include <array>

namespace ravlinc::colors {

namespace {

struct NamedColor {
    const char *name;
    TColor value;
};

// System colours by index, with the classic desktop scheme's RGB.
struct SystemEntry {
    const char *name;
    QRgb rgb;
};

// A colour's position in this array is its system index, so entries cannot be reordered. An entry
// with an empty name is never matched by fromName or returned by toName, but toQColor still reads
// its RGB.
constexpr std::array<SystemEntry, 31> systemColors{{
    {"clScrollBar", 0xC8C8C8}, {"clBackground", 0x000000}, {"clActiveCaption", 0x99B4D1},
    {"clInactiveCaption", 0xBFCDDB}, {"clMenu", 0xF0F0F0}, {"clWindow", 0xFFFFFF},
    {"clWindowFrame", 0x646464}, {"clMenuText", 0x000000}, {"clWindowText", 0x000000},
    {"clCaptionText", 0x000000}, {"clActiveBorder", 0xB4B4B4}, {"clInactiveBorder", 0xF4F7FC},
    {"clAppWorkSpace", 0xABABAB}, {"clHighlight", 0x3399FF}, {"clHighlightText", 0xFFFFFF},
    {"clBtnFace", 0xF0F0F0}, {"clBtnShadow", 0xA0A0A0}, {"clGrayText", 0x6D6D6D},
    {"clBtnText", 0x000000}, {"clInactiveCaptionText", 0x434E54}, {"clBtnHighlight", 0xFFFFFF},
    {"cl3DDkShadow", 0x696969}, {"cl3DLight", 0xE3E3E3}, {"clInfoText", 0x000000},
    {"clInfoBk", 0xFFFFE1}, {"", 0}, {"clHotLight", 0x0066CC},
    {"clGradientActiveCaption", 0xB9D1EA}, {"clGradientInactiveCaption", 0xD7E4F2},
    {"clMenuHighlight", 0x3399FF}, {"clMenuBar", 0xF0F0F0},
}};

// Both directions scan this array before the system table, and the first match wins. So toName
// gives "clSilver" for 0xC0C0C0, not "clLtGray", and "clGray" for 0x808080, not "clDkGray".
constexpr std::array<NamedColor, 24> plainColors{{
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
    {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
    {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
    {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0}, {"clNone", clNone}, {"clDefault", clDefault},
    {"clLtGray", 0xC0C0C0}, {"clDkGray", 0x808080},
}};

// Only a top byte of exactly 0x80 counts. clWindow 0x80000005 is a system colour; clNone
// 0x1FFFFFFF (top byte 0x1F) is not.
bool isSystem(TColor color) { return (quint32(color) & 0xFF000000u) == 0x80000000u; }

} // namespace

QColor toQColor(TColor color)
{
    if (isSystem(color)) {
        // The index is the low byte: clBtnFace 0x8000000F gives 15, which reads 0xF0F0F0. Indexes
        // 31 to 255 give black. QColor(QRgb) ignores the alpha byte, so the result is opaque.
        const quint32 index = quint32(color) & 0xFFu;
        return index < systemColors.size() ? QColor(systemColors[index].rgb) : QColor(Qt::black);
    }
    // The top byte is dropped, so clNone 0x1FFFFFFF shows as white and clDefault 0x20000000 as
    // black. Red is the low byte: clRed 0x0000FF becomes QColor(255, 0, 0).
    const quint32 bgr = quint32(color) & 0xFFFFFFu;
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

TColor fromQColor(const QColor &color)
{
    // Alpha is dropped, and the result is never a system code.
    return TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
}

std::optional<qint64> fromName(const QString &name)
{
    for (const NamedColor &c : plainColors)
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return c.value;
    // A system name returns SystemColor | index, a negative int widened to qint64. For example,
    // "clbtnface" gives SystemColor | 15.
    for (size_t i = 0; i < systemColors.size(); ++i)
        if (*systemColors[i].name && name.compare(QLatin1String(systemColors[i].name), Qt::CaseInsensitive) == 0)
            return qint64(TColor(SystemColor | int(i)));
    return std::nullopt;
}

QString toName(qint64 color)
{
    for (const NamedColor &c : plainColors)
        if (c.value == color)
            return QLatin1String(c.name);
    if (isSystem(TColor(color))) {
        const quint32 index = quint32(color) & 0xFFu;
        if (index < systemColors.size() && *systemColors[index].name)
            return QLatin1String(systemColors[index].name);
    }
    // The fallback is "$" and eight upper-case hex digits of the low 32 bits. A system code with
    // no name, index 25, prints as "$80000019".
    return QStringLiteral("$%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
}

// Pairs name parsing with name printing for properties such as TControl's Color.
const IntegerIdents idents{fromName, toName};

} // namespace ravlinc::colors
