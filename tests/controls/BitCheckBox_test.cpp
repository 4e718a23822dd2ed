/*
 * Drives a TBitCheckBox on a shown ControlForm with mouse clicks, the space key and setters, and
 * checks the results: its starting size and 19 by 14 glyphs, the click cycle with and without
 * AllowGrayed, the Checked shortcut and how glyph counts follow the bitmap width. SetUp records
 * every OnClick into events so the click test can count the handlers that fired.
 */
#include "ControlForm.h"

#include "controls/BitCheckBox.h"

namespace ravlinc::test {

class BitCheckBoxTest : public ControlForm {
protected:
    void SetUp() override
    {
        ControlForm::SetUp();
        box = add<TBitCheckBox>(QStringLiteral("chkAll"));
        box->SetCaption(QStringLiteral("&All"));
        record(box, u"OnClick", QStringLiteral("click"));
        show();
    }

    QVector<TCheckBoxState> clickThrice()
    {
        QVector<TCheckBoxState> states;
        for (int i = 0; i < 3; ++i) {
            // (5, 8) lies inside the 97 by 17 control near its left end; State is read after each
            // click so the vector holds the state that click left.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
            states << box->State();
        }
        return states;
    }

    TBitCheckBox *box = nullptr;
};

TEST_F(BitCheckBoxTest, StartsClearWithTheModulesPictures)
{
    EXPECT_EQ(box->State(), cbUnchecked);
    EXPECT_EQ(QSize(box->Width(), box->Height()), QSize(97, 17));
    EXPECT_EQ(box->Alignment(), taRightJustify);
    for (TBitmap *glyph : {box->CheckedGlyph(), box->UncheckedGlyph(), box->GrayedGlyph()})
        EXPECT_EQ(glyph->image().size(), QSize(19, 14));
    EXPECT_EQ(box->CheckedNumGlyphs(), 1);
}

TEST_F(BitCheckBoxTest, ClicksCycleThroughGrayedOnlyWhenAllowed)
{
    EXPECT_EQ(clickThrice(), (QVector<TCheckBoxState>{cbChecked, cbUnchecked, cbChecked}));
    box->SetState(cbUnchecked);
    box->SetAllowGrayed(true);
    // With AllowGrayed the cycle from unchecked runs through grayed before checked, and back to
    // unchecked; six clicks in all, each firing OnClick once.
    EXPECT_EQ(clickThrice(), (QVector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
    EXPECT_EQ(events.size(), 6);
    EXPECT_TRUE(box->Focused());
}

TEST_F(BitCheckBoxTest, CheckedIsTrueOnlyWhenTicked)
{
    box->SetState(cbGrayed);
    EXPECT_FALSE(box->Checked());
    box->SetChecked(true);
    EXPECT_EQ(box->State(), cbChecked);
    box->SetChecked(false);
    EXPECT_EQ(box->State(), cbUnchecked);
}

TEST_F(BitCheckBoxTest, SpaceTogglesTheFocusedBox)
{
    box->SetFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->State(), cbChecked);
}

TEST_F(BitCheckBoxTest, GlyphCountsFollowTheBitmapAndStayWithinOneToTwo)
{
    // A 28 by 14 bitmap holds two 14-wide glyphs, so the count becomes 2; an empty image leaves
    // the count as it was; the setter clamps 7 to 2 and 0 to 1, and the repaint draws with those
    // counts.
    box->CheckedGlyph()->setImage(QImage(28, 14, QImage::Format_RGB32));
    EXPECT_EQ(box->CheckedNumGlyphs(), 2);
    box->CheckedGlyph()->setImage(QImage());
    EXPECT_EQ(box->CheckedNumGlyphs(), 2);
    box->SetGrayedNumGlyphs(7);
    EXPECT_EQ(box->GrayedNumGlyphs(), 2);
    box->SetGrayedNumGlyphs(0);
    EXPECT_EQ(box->GrayedNumGlyphs(), 1);
    box->repaint();
}

} // namespace ravlinc::test
