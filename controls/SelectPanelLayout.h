#pragma once
// The pixel rules of a selection panel: where each child goes for the panel's size, style and
// options. Pure arithmetic, so the rules can be checked without widgets.

#include "SelectPanelTypes.h"

#include <QRect>

namespace ravlinc {

struct SelectPanelLayoutInput {
    QSize panel;
    int captionHeight = 0;       // text height of the panel's caption
    int checkBoxDrop = 1;        // sp_UserChoice: the check box's top below the caption text
    TSelectStyle style = sp_Range;
    bool rangeShown = true;      // sp_UserChoice: the check box is ticked
    bool useVertical = false;
    bool buttonsShown = true;
    QSize checkBoxText;          // the type check box's caption
    int beginLabelWidth = 0;
    int endLabelWidth = 0;
    int labelHeight = 0;
    int areaBevel = 0;
};

struct SelectPanelLayout {
    static constexpr int EditHeight = 24;
    static constexpr int ButtonSize = 23;
    static constexpr int LabelLeft = 2;

    // Panel coordinates
    QRect checkBox;
    QRect area;
    // Range area coordinates
    QRect beginLabel, beginEdit, beginButton;
    QRect endLabel, endEdit, endButton;
    // List area coordinates
    QRect list, listButton, deleteButton, clearButton;

    static SelectPanelLayout compute(const SelectPanelLayoutInput &in);
    // The range is laid out in two rows: asked for, or always in the user-choice style.
    static bool isVertical(TSelectStyle style, bool useVertical);

private:
    void placeHorizontal(const SelectPanelLayoutInput &in);
    void placeVertical(const SelectPanelLayoutInput &in);
    void placeList();
};

} // namespace ravlinc
