/*
 * Tests TF2Button, a flat lookup button tied to an edit. It checks the starting settings and that
 * the button sits square to the right of the edit. A second button for the same edit must be
 * refused. A click must run OnClick, then send WM_LOOKUP_REQUEST to the form; the form's handler
 * logs each request into events with the control's object name.
 */
#include "ControlForm.h"

#include "controls/F2Button.h"
#include "platform/widgets/Edit.h"

namespace ravlinc::test {

class F2ButtonTest : public ControlForm {
protected:
    void SetUp() override
    {
        ControlForm::SetUp();
        edit = add<TEdit>(QStringLiteral("edCode"));
        edit->SetBounds(52, 12, 65, 21);
        button = add<TF2Button>(QStringLiteral("btnCode"));
        form->setMessageHandler(WM_LOOKUP_REQUEST, [this](WindowMessage &m) {
            events << QStringLiteral("lookup %1").arg(m.control ? m.control->objectName() : QString());
        });
    }

    TEdit *edit = nullptr;
    TF2Button *button = nullptr;
};

TEST_F(F2ButtonTest, StartsAsAFlatLookupGlyph)
{
    EXPECT_EQ(button->GlyphIndex(), 8);
    EXPECT_TRUE(button->Flat());
    EXPECT_TRUE(button->AutoAlign());
    EXPECT_EQ(button->Gap(), 2);
    EXPECT_EQ(button->Caption(), QString());
    EXPECT_FALSE(button->Glyph()->Empty());
}

TEST_F(F2ButtonTest, SitsSquareRightOfItsEdit)
{
    button->SetF2Control(edit);
    // The square takes the edit's height of 21; left is 52 + 65 + gap 2 = 119, and gap 5 moves it
    // to 122.
    EXPECT_EQ(QRect(button->Left(), button->Top(), button->Width(), button->Height()), QRect(119, 12, 21, 21));
    button->SetGap(5);
    EXPECT_EQ(button->Left(), 122);
    // With AutoAlign off the button no longer follows: moving the edit and changing the gap leave
    // its top at 12.
    button->SetAutoAlign(false);
    edit->SetTop(40);
    button->SetGap(9);
    EXPECT_EQ(button->Top(), 12);
}

TEST_F(F2ButtonTest, ASecondButtonForTheSameEditIsRefused)
{
    button->SetF2Control(edit);
    // Pointing the same button at its own edit again is no duplicate and shows no dialog.
    button->SetF2Control(edit);
    EXPECT_TRUE(dialogs.isEmpty());
    auto *second = add<TF2Button>(QStringLiteral("btnSecond"));
    second->SetF2Control(edit);
    EXPECT_EQ(second->F2Control(), nullptr);
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("不能同时有两个 F2Button 指到同一个 Edit.")});
}

TEST_F(F2ButtonTest, ClickRunsOnClickThenAsksTheWindowForTheEditsLookup)
{
    edit->setObjectName(QStringLiteral("edCode"));
    button->SetF2Control(edit);
    record(button, u"OnClick", QStringLiteral("click"));
    show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(events, (QStringList{QStringLiteral("click"), QStringLiteral("lookup edCode")}));
    EXPECT_TRUE(edit->Focused());
}

TEST_F(F2ButtonTest, ADisabledEditGetsNoLookup)
{
    button->SetF2Control(edit);
    edit->SetEnabled(false);
    record(button, u"OnClick", QStringLiteral("click"));
    show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(events, QStringList{QStringLiteral("click")});
}

TEST_F(F2ButtonTest, ForgetsItsEditWhenTheEditGoes)
{
    button->SetF2Control(edit);
    edit->Free();
    EXPECT_EQ(button->F2Control(), nullptr);
    show();
    QTest::mouseClick(button, Qt::LeftButton);
    // OnClick is never recorded in this test, so empty events shows that no lookup request was
    // sent for the freed edit.
    EXPECT_TRUE(events.isEmpty());
}

} // namespace ravlinc::test
