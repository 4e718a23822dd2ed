/*
 * Works out the rectangles for a selection panel's children from a SelectPanelLayoutInput, with no
 * widgets involved. compute first places the check box (user-choice style only) and the area in
 * panel coordinates. It then fills the range rectangles in area coordinates, in one row or in two.
 * Last, it places the list and its three buttons in the same area coordinates. Both the range and
 * the list rectangles are computed on every call, whichever of them the panel shows.
 */
#include "SelectPanelLayout.h"

namespace ravlinc {

namespace {
constexpr int B = SelectPanelLayout::ButtonSize;
constexpr int E = SelectPanelLayout::EditHeight;
constexpr int L = SelectPanelLayout::LabelLeft;
} // namespace

bool SelectPanelLayout::isVertical(TSelectStyle style, bool useVertical)
{
    return style == sp_UserChoice || useVertical;
}

SelectPanelLayout SelectPanelLayout::compute(const SelectPanelLayoutInput &in)
{
    SelectPanelLayout out;
    // The area starts 3 pixels under the caption text unless the check box pushes it lower.
    // Example: caption 13, drop 1, check box text 60x15 gives a check box of (16,14,84,17) and an
    // area top of 31.
    int areaTop = in.captionHeight + 3;
    if (in.style == sp_UserChoice) {
        const int top = in.captionHeight + in.checkBoxDrop;
        out.checkBox = QRect(16, top, in.checkBoxText.width() + 24, in.checkBoxText.height() + 2);
        areaTop = top + in.checkBoxText.height() + 2;
    }
    // The area is inset by L on the left and by 2 plus the bevel on the right and bottom. Example:
    // a 300x100 panel, caption 13 and bevel 1 give (2,16,295,81).
    out.area = QRect(L, areaTop, in.panel.width() - L - 2 - in.areaBevel,
                     in.panel.height() - areaTop - 2 - in.areaBevel);
    if (isVertical(in.style, in.useVertical))
        out.placeVertical(in);
    else
        out.placeHorizontal(in);
    out.placeList();
    return out;
}

void SelectPanelLayout::placeHorizontal(const SelectPanelLayoutInput &in)
{
    const int h = area.height();
    const int labelTop = (h - in.labelHeight) / 2;
    const int editTop = (h - E) / 2;
    const int buttonTop = (h - B) / 2;
    const int fixed = in.buttonsShown ? 2 * B + 8 : 4;
    // Each edit gets half of what is left after the labels and the fixed gaps. Example: width 295,
    // labels 30 and 20, buttons shown (fixed 54): (295-2-30-20-54)/2 = 94.
    const int editWidth = (area.width() - L - in.beginLabelWidth - in.endLabelWidth - fixed) / 2;

    beginLabel = QRect(L, labelTop, in.beginLabelWidth, in.labelHeight);
    // QRect::right() is left+width-1, so right()+1 is the first free pixel and the added number is
    // the gap.
    beginEdit = QRect(beginLabel.right() + 1 + 1, editTop, editWidth, E);
    beginButton = QRect(beginEdit.right() + 1 + 2, buttonTop, B, B);
    // Without buttons, the end label follows the begin edit 4 pixels later. The button rectangles
    // are still filled in.
    const int endLabelLeft = in.buttonsShown ? beginButton.right() + 1 + 2 : beginEdit.right() + 1 + 4;
    endLabel = QRect(endLabelLeft, labelTop, in.endLabelWidth, in.labelHeight);
    endEdit = QRect(endLabel.right() + 1 + 2, editTop, editWidth, E);
    endButton = QRect(endEdit.right() + 1 + 2, buttonTop, B, B);
}

void SelectPanelLayout::placeVertical(const SelectPanelLayoutInput &in)
{
    // Splits the leftover height into three equal gaps: above, between and below the two edits.
    // Example: height 81 gives gap 11 and rows at 11 and 46.
    const int gap = (area.height() - 2 * E) / 3;
    const int rows[] = {gap, 2 * gap + E};
    const int editLeft = L + in.beginLabelWidth + 2;
    const int editWidth = in.buttonsShown ? area.width() - L - in.beginLabelWidth - B - 4
                                          : area.width() - L - in.beginLabelWidth - 2;
    const int labelOffset = (E - in.labelHeight) / 2;

    beginLabel = QRect(L, rows[0] + labelOffset, in.beginLabelWidth, in.labelHeight);
    endLabel = QRect(L, rows[1] + labelOffset, in.endLabelWidth, in.labelHeight);
    beginEdit = QRect(editLeft, rows[0], editWidth, E);
    endEdit = QRect(editLeft, rows[1], editWidth, E);
    beginButton = QRect(beginEdit.right() + 1 + 1, rows[0], B, B);
    endButton = QRect(endEdit.right() + 1 + 1, rows[1], B, B);
}

void SelectPanelLayout::placeList()
{
    // The list takes the full area height and leaves B+3 pixels on the right for a column of
    // buttons stacked with no gaps between them.
    list = QRect(0, 0, area.width() - B - 3, area.height());
    listButton = QRect(list.right() + 1 + 2, 0, B, B);
    deleteButton = listButton.translated(0, B);
    clearButton = deleteButton.translated(0, B);
}

} // namespace ravlinc
