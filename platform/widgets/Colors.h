#pragma once
// Colours as integers in the 0x00BBGGRR form; system colours are their usual negative codes
// (0x80000000 | index), and colour names are accepted wherever a text is assigned.

#include "platform/widgets/PropertyInfo.h"

#include <QColor>

namespace ravlinc {

using TColor = int;

namespace colors {

constexpr TColor SystemColor = TColor(0x80000000u);
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clNone = 0x1FFFFFFF, clDefault = 0x20000000;
constexpr TColor clWindow = SystemColor | 5, clWindowText = SystemColor | 8, clHighlight = SystemColor | 13,
                 clBtnFace = SystemColor | 15, clBtnShadow = SystemColor | 16, clGrayText = SystemColor | 17,
                 clBtnText = SystemColor | 18, clBtnHighlight = SystemColor | 20, clInfoBk = SystemColor | 24;

// The colour shown on screen; system colours take the classic desktop scheme.
QColor toQColor(TColor color);
TColor fromQColor(const QColor &color);
std::optional<qint64> fromName(const QString &name);
// The colour's name, or "$00BBGGRR" for one without a name.
QString toName(qint64 color);

extern const IntegerIdents idents;

} // namespace colors
} // namespace ravlinc
