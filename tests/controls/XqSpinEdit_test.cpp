/*
 * Checks TXqSpinEdit's sign handling and its change events. withoutMisplacedSigns is tested on its
 * own: it keeps a sign only as the first character. A focused control on a shown form then checks
 * that typed or set text goes through that rule, and that emptying the text fires no OnChange.
 */
#include "ControlForm.h"

#include "controls/XqSpinEdit.h"

namespace ravlinc::test {

TEST(XqSpinEditSigns, RemovesOnlySignsAfterTheFirstCharacter)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("12-"), QStringLiteral("12")},  {QStringLiteral("1-2"), QStringLiteral("12")},
        {QStringLiteral("-12"), QStringLiteral("-12")}, {QStringLiteral("+1+2-"), QStringLiteral("+12")},
        {QString(), QString()},
    };
    // For example "+1+2-" keeps its leading plus and drops both later signs, giving "+12", while
    // "1-2" loses its inner minus and gives "12". An empty string stays empty.
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(TXqSpinEdit::withoutMisplacedSigns(text), expected) << text.toStdString();
}

class XqSpinEditTest : public ControlForm {
protected:
    void SetUp() override
    {
        ControlForm::SetUp();
        spin = add<TXqSpinEdit>(QStringLiteral("seHours"));
        record(spin, u"OnChange", QStringLiteral("change"));
        show();
        spin->SetFocus();
    }

    TXqSpinEdit *spin = nullptr;
};

TEST_F(XqSpinEditTest, ASignTypedAfterTheDigitsIsDropped)
{
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("12-"));
    EXPECT_EQ(spin->Text(), QStringLiteral("12"));
    EXPECT_EQ(spin->Value(), 12);
}

TEST_F(XqSpinEditTest, AMisplacedSignKeepsTheDigitsAroundIt)
{
    spin->SetText(QStringLiteral("1-5"));
    EXPECT_EQ(spin->Text(), QStringLiteral("15"));
}

TEST_F(XqSpinEditTest, ClearingTheTextRaisesNoChange)
{
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("7"));
    events.clear();
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Backspace);
    EXPECT_EQ(spin->Text(), QString());
    EXPECT_TRUE(events.isEmpty());
}

} // namespace ravlinc::test
