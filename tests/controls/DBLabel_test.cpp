/*
 * Tests TDBLabel, a label placed beside a chosen control. It covers the static placeBeside
 * arithmetic for each side and the default caption, side and gap. It also checks that a second
 * label for one control is refused through the recorded error dialog, and that the label drops its
 * control when that control is freed.
 */
#include "ControlForm.h"

#include "controls/DBLabel.h"
#include "platform/widgets/Edit.h"

namespace ravlinc::test {

struct PlaceCase {
    TPos pos;
    QRect control;
    QSize label;
    int gap;
    QPoint expected;
};

TEST(DBLabelPlace, FollowsTheSideArithmetic)
{
    // Worked rows: psLeft x = 52 - 4 - 40 = 8; psRight x = 52 + 65 + 4 = 121; psTop y = 30 - 4 -
    // 13 = 13; psBottom y = 30 + 21 + 4 = 55. In the sixth row x = -34 and y = 2 + 2 - 6 = -2 both
    // become 0; the last row's 5 - 4 - 13 = -12 becomes 0.
    const PlaceCase cases[] = {
        {psLeft, {52, 12, 65, 21}, {40, 13}, 4, {8, 16}},     // 12 + 10 - 6
        {psLeft, {52, 12, 65, 21}, {40, 21}, 4, {8, 12}},     // equally high: same top
        {psRight, {52, 12, 65, 21}, {40, 13}, 4, {121, 16}},
        {psTop, {52, 30, 65, 21}, {40, 13}, 4, {52, 13}},
        {psBottom, {52, 30, 65, 21}, {40, 13}, 4, {52, 55}},
        {psLeft, {10, 2, 65, 5}, {40, 13}, 4, {0, 0}},        // raised to 0 when negative
        {psTop, {52, 5, 65, 21}, {40, 13}, 4, {52, 0}},
    };
    for (const PlaceCase &c : cases)
        EXPECT_EQ(TDBLabel::placeBeside(c.control, c.label, c.pos, c.gap), c.expected) << int(c.pos);
}

class DBLabelTest : public ControlForm {
protected:
    void SetUp() override
    {
        ControlForm::SetUp();
        edit = add<TEdit>(QStringLiteral("edName"));
        edit->SetBounds(120, 40, 65, 21);
        label = add<TDBLabel>(QStringLiteral("lbName"));
    }

    TEdit *edit = nullptr;
    TDBLabel *label = nullptr;
};

TEST_F(DBLabelTest, StartsLeftOfItsControlWithTheDefaultCaption)
{
    EXPECT_EQ(label->Caption(), QStringLiteral("挂靠标签"));
    EXPECT_EQ(label->Pos(), psLeft);
    EXPECT_EQ(label->Gap(), 4);
    label->SetFocusControl(edit);
    // On the left with gap 4 the label ends 4 pixels before the edit at 120; psBottom puts its
    // left on the edit's left and its top at 40 + 21 + 4 = 65.
    EXPECT_EQ(label->Left() + label->Width() + 4, 120);
    label->SetPos(psBottom);
    EXPECT_EQ(QPoint(label->Left(), label->Top()), QPoint(120, 65));
}

TEST_F(DBLabelTest, ASecondLabelForTheSameControlIsRefused)
{
    label->SetFocusControl(edit);
    auto *second = add<TDBLabel>(QStringLiteral("lbSecond"));
    second->SetFocusControl(edit);
    EXPECT_EQ(second->FocusControl(), nullptr);
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("不能同时有两个 DBLabel 指到同一个 Control.")});
}

TEST_F(DBLabelTest, ForgetsItsControlWhenTheControlGoes)
{
    label->SetFocusControl(edit);
    edit->Free();
    EXPECT_EQ(label->FocusControl(), nullptr);
    // Placing again with the control gone must still be accepted.
    label->SetGap(8);
}

} // namespace ravlinc::test
