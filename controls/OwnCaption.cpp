/*
 * Paints a check box or radio button caption itself, and looks up the width of the native mark for
 * a font size in a step table.
 */
#include "controls/OwnCaption.h"

#include "platform/widgets/Control.h"

#include <QAbstractButton>
#include <QPainter>

#include <array>

namespace ravlinc {

int OwnCaption::markWidth(int points)
{
    struct Step {
        int upToPoints;
        int width;
    };
    static constexpr std::array steps{Step{8, 17},  Step{15, 19}, Step{17, 20}, Step{23, 21},
                                      Step{29, 23}, Step{35, 25}, Step{41, 27}, Step{43, 29},
                                      Step{60, 31}, Step{80, 39}};
    // The first step whose point limit reaches the size wins: 12 points falls in the 15-point step
    // and gets 19; anything above 80 points gets 44.
    for (const Step &step : steps)
        if (points <= step.upToPoints)
            return step.width;
    return 44;
}

void OwnCaption::paint(QWidget &widget, TControl &control, const QRect &area)
{
    const auto *button = qobject_cast<QAbstractButton *>(&widget);
    QPainter painter(&widget);
    // The fill reaches 4 pixels past the text area on each side, covering what was painted there
    // before.
    painter.fillRect(area.adjusted(-4, -4, 4, 4), colors::toQColor(control.Color()));
    painter.setFont(widget.font());
    painter.setPen(colors::toQColor(control.Font()->Color()));
    // A widget that is not a button gets an empty caption, leaving only the fill.
    painter.drawText(area, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic),
                     button ? button->text() : QString());
}

} // namespace ravlinc
