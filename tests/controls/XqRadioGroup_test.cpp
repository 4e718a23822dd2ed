/*
 * Checks TXqRadioGroup on a shown ControlForm. The fixture builds a group with three items and
 * records each OnClick as "click". One test checks that a mouse click selects its item and fires
 * once, while SetItemIndex selects without firing. The other checks that fewer items or an
 * out-of-range index leave nothing selected.
 */
#include "ControlForm.h"

#include "controls/XqRadioGroup.h"

namespace ravlinc::test {

class XqRadioGroupTest : public ControlForm {
protected:
    void SetUp() override
    {
        ControlForm::SetUp();
        group = add<TXqRadioGroup>(QStringLiteral("rgKind"));
        group->SetBounds(10, 10, 200, 110);
        group->Items()->SetText(QStringLiteral("Day\nWeek\nMonth"));
        record(group, u"OnClick", QStringLiteral("click"));
        show();
    }

    TXqRadioGroup *group = nullptr;
};

TEST_F(XqRadioGroupTest, ClickingAButtonSelectsItsItem)
{
    ASSERT_NE(group->Buttons(2), nullptr);
    EXPECT_EQ(group->ItemIndex(), -1);
    QTest::mouseClick(group->Buttons(2), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(events, QStringList{QStringLiteral("click")});
    // Selecting in code moves the check between buttons but adds no click event, so the single
    // "click" from the mouse stays the only one.
    group->SetItemIndex(0);
    EXPECT_TRUE(group->Buttons(0)->Checked());
    EXPECT_FALSE(group->Buttons(2)->Checked());
    EXPECT_EQ(events.size(), 1);
}

TEST_F(XqRadioGroupTest, FewerItemsDropButtonsAndBadIndexesSelectNothing)
{
    group->SetItemIndex(2);
    group->Items()->SetText(QStringLiteral("Day"));
    EXPECT_EQ(group->Buttons(1), nullptr);
    EXPECT_EQ(group->ItemIndex(), -1);
    group->SetItemIndex(9);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_FALSE(group->Buttons(0)->Checked());
}

} // namespace ravlinc::test
