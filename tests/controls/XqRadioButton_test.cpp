/*
 * Checks the width of the radio mark against font size, and the group behaviour of three
 * TXqRadioButton on one panel. A click on another button checks it, unchecks the rest and moves
 * the tab stop to it. Clicking the checked one raises nothing, and a double click raises
 * OnDblClick.
 */
#include "ControlForm.h"

#include "controls/OwnCaption.h"
#include "controls/XqRadioButton.h"
#include "platform/widgets/Panel.h"

namespace ravlinc::test {

TEST(XqRadioButtonMark, WidthFollowsTheFontSize)
{
    // The width rises in steps across bands of point sizes, for example 8 points gives 17 and 9
    // gives 19.
    const std::pair<int, int> cases[] = {{1, 17},  {8, 17},  {9, 19},  {15, 19}, {16, 20}, {17, 20},
                                         {18, 21}, {23, 21}, {24, 23}, {30, 25}, {36, 27}, {42, 29},
                                         {44, 31}, {60, 31}, {61, 39}, {80, 39}, {81, 44}};
    for (const auto &[points, width] : cases)
        EXPECT_EQ(OwnCaption::markWidth(points), width) << points;
}

class XqRadioButtonTest : public ControlForm {
protected:
    void SetUp() override
    {
        ControlForm::SetUp();
        panel = add<TPanel>(QStringLiteral("pnl"));
        panel->SetBounds(0, 0, 300, 120);
        for (int i = 0; i < 3; ++i) {
            buttons << add<TXqRadioButton>(QStringLiteral("rb%1").arg(i), panel);
            buttons[i]->SetBounds(8, 8 + 24 * i, 113, 17);
            buttons[i]->SetCaption(QStringLiteral("Choice %1").arg(i));
            record(buttons[i], u"OnClick", QStringLiteral("click %1").arg(i));
            record(buttons[i], u"OnChange", QStringLiteral("change %1").arg(i));
        }
        // Events are cleared after the first button is checked, so each test sees only the events
        // it causes.
        buttons[0]->SetChecked(true);
        events.clear();
        show();
    }

    QVector<bool> checked() const
    {
        QVector<bool> states;
        for (TXqRadioButton *b : buttons)
            states << b->Checked();
        return states;
    }

    QVector<bool> tabStops() const
    {
        QVector<bool> stops;
        for (TXqRadioButton *b : buttons)
            stops << b->TabStop();
        return stops;
    }

    TPanel *panel = nullptr;
    QVector<TXqRadioButton *> buttons;
};

TEST_F(XqRadioButtonTest, AClickSelectsItAndClearsTheOthers)
{
    // Only the newly checked button reports, with OnChange before OnClick, and only it keeps a tab
    // stop.
    QTest::mouseClick(buttons[1], Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(checked(), (QVector<bool>{false, true, false}));
    EXPECT_EQ(tabStops(), (QVector<bool>{false, true, false}));
    EXPECT_EQ(events, (QStringList{QStringLiteral("change 1"), QStringLiteral("click 1")}));
}

TEST_F(XqRadioButtonTest, ClickingTheSelectedOneKeepsItSelected)
{
    // Clicking the button that is already checked neither changes the state nor raises any event.
    QTest::mouseClick(buttons[0], Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(checked(), (QVector<bool>{true, false, false}));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(XqRadioButtonTest, ADoubleClickRaisesOnDblClick)
{
    record(buttons[2], u"OnDblClick", QStringLiteral("double 2"));
    QTest::mouseDClick(buttons[2], Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(events.contains(QStringLiteral("double 2")));
}

} // namespace ravlinc::test
