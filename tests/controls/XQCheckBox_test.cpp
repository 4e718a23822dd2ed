/*
 * Checks where a TXQCheckBox, 120 by 17 with a 9-point font, puts its caption: right of the mark
 * by default, at the left edge when left-justified, with the same width either way; then paints it
 * on screen.
 */
#include "ControlForm.h"

#include "controls/XQCheckBox.h"

namespace ravlinc::test {

class XQCheckBoxTest : public ControlForm {};

TEST_F(XQCheckBoxTest, TheCaptionAreaLeavesRoomForTheMarkOnEitherSide)
{
    auto *box = add<TXQCheckBox>(QStringLiteral("chkOnly"));
    box->SetBounds(0, 0, 120, 17);
    box->Font()->SetSize(9);
    EXPECT_EQ(box->captionArea(), QRect(19, 0, 101, 17));
    box->SetAlignment(taLeftJustify);
    EXPECT_EQ(box->captionArea(), QRect(0, 0, 101, 17));
    show();
    box->repaint();
}

} // namespace ravlinc::test
