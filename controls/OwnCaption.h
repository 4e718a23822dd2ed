#pragma once
// The caption a radio button or check box paints over its native one, so that it always shows
// the control's own font and colour, also when disabled.

#include <QRect>

class QWidget;

namespace ravlinc {

class TControl;

class OwnCaption {
public:
    // Width of the native mark beside the caption, for a font of `points` points.
    static int markWidth(int points);
    // Fills `area` widened by 4 pixels with the control's colour and draws its caption in it.
    static void paint(QWidget &widget, TControl &control, const QRect &area);
};

} // namespace ravlinc
