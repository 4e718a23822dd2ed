/*
 * Tests the caption label that a TXqEdit keeps beside itself, and the button of TXqBtnDBEdit.
 * labelPlace is checked as plain arithmetic; then, on a shown form, the label is seen to follow
 * the edit's moves, spacing, position, enabled state and visibility. A button click raises
 * OnDialog when a handler is set and otherwise sends the form a lookup request naming the edit,
 * which the fixture records.
 */
#include "ControlForm.h"

#include "controls/XqBtnDBEdit.h"
#include "controls/XqEdit.h"

namespace ravlinc::test {

struct LabelCase {
    TLabelPosition position;
    QPoint expected;
};

TEST(XqEditLabelPlace, FollowsTheSideArithmetic)
{
    const QRect edit(100, 50, 80, 21);
    const QSize label(40, 13);
    // For an edit at 100,50 sized 80 by 21, a 40 by 13 label and spacing 4: above y = 50-13-4 =
    // 33, below y = 50+21+4 = 75, left x = 100-40-4 = 56, right x = 100+80+4 = 184, and side
    // labels are centred at y = 50+(21-13)/2 = 54.
    const LabelCase cases[] = {
        {lpAbove, {100, 33}}, {lpBelow, {100, 75}}, {lpLeft, {56, 54}}, {lpRight, {184, 54}}};
    for (const LabelCase &c : cases)
        EXPECT_EQ(TXqEdit::labelPlace(edit, label, c.position, 4), c.expected) << int(c.position);
}

class XqEditTest : public ControlForm {
protected:
    void SetUp() override
    {
        ControlForm::SetUp();
        edit = add<TXqEdit>(QStringLiteral("edEveryHour"));
        edit->SetCaption(QStringLiteral("Hours"));
        edit->SetBounds(100, 50, 80, 21);
        show();
    }

    TXqEdit *edit = nullptr;
};

TEST_F(XqEditTest, TheLabelFollowsTheEdit)
{
    TLabel *label = edit->EditLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Name(), QStringLiteral("EditLabel"));
    EXPECT_EQ(label->FocusControl(), edit);
    EXPECT_EQ(label->Parent(), form);
    EXPECT_EQ(label->Left() + label->Width() + 4, 100);
    edit->SetLeft(150);
    EXPECT_EQ(label->Left() + label->Width() + 4, 150);
    // A negative spacing is not taken; the spacing reads 4 afterwards.
    edit->SetLabelSpacing(-2);
    EXPECT_EQ(edit->LabelSpacing(), 4);
    edit->SetLabelPosition(lpBelow);
    EXPECT_EQ(QPoint(label->Left(), label->Top()), QPoint(150, 75));
    edit->SetEnabled(false);
    EXPECT_FALSE(label->isEnabled());
    edit->SetVisible(false);
    EXPECT_FALSE(label->Visible());
}

class XqBtnDBEditTest : public ControlForm {
protected:
    void SetUp() override
    {
        ControlForm::SetUp();
        edit = add<TXqBtnDBEdit>(QStringLiteral("edDept"));
        edit->SetBounds(52, 12, 65, 21);
        edit->setObjectName(QStringLiteral("edDept"));
        // Logs each lookup request with the name of the control that asked, or an empty name if
        // there is none.
        form->setMessageHandler(WM_LOOKUP_REQUEST, [this](WindowMessage &m) {
            events << QStringLiteral("lookup %1").arg(m.control ? m.control->objectName() : QString());
        });
        show();
    }

    TXqBtnDBEdit *edit = nullptr;
};

TEST_F(XqBtnDBEditTest, TheButtonSitsSquareRightOfTheEdit)
{
    TGSpeedButton *button = edit->F2Button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Name(), QStringLiteral("F2Button"));
    EXPECT_EQ(edit->GlyphIndex(), 8);
    // The button is square at the edit's height of 21 and sits at 52+65+2 = 119, level with the
    // edit's top.
    EXPECT_EQ(QRect(button->Left(), button->Top(), button->Width(), button->Height()), QRect(119, 12, 21, 21));
}

TEST_F(XqBtnDBEditTest, AClickRaisesOnDialogOrElseAsksForTheLookup)
{
    QTest::mouseClick(edit->F2Button(), Qt::LeftButton);
    EXPECT_EQ(events, QStringList{QStringLiteral("lookup edDept")});
    EXPECT_TRUE(edit->Focused());
    events.clear();
    record(edit, u"OnDialog", QStringLiteral("dialog"));
    QTest::mouseClick(edit->F2Button(), Qt::LeftButton);
    EXPECT_EQ(events, QStringList{QStringLiteral("dialog")});
}

} // namespace ravlinc::test
