// The edit mask language and a mask edit driven by keys.
#include "ShownForm.h"

#include "platform/widgets/EditMask.h"
#include "platform/widgets/MaskEdit.h"
#include "platform/widgets/PlatformSettings.h"

namespace ravlinc::test {
namespace {

struct MaskCase {
    const char *mask;
    const char *text;       // assigned Text
    const char *editText;   // shown
    const char *readBack;   // Text read back
};

class EditMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(EditMaskTest, TextIsShownAndReadBackAsTheMaskSays)
{
    const MaskCase &c = GetParam();
    // The mask has three fields separated by ';': the pattern, whether Text keeps literals (1) or
    // not (0), and the blank character.
    const EditMask mask(QString::fromUtf8(c.mask));
    const QString shown = mask.editTextFor(QString::fromUtf8(c.text));
    EXPECT_EQ(shown, QString::fromUtf8(c.editText)) << c.mask;
    // With 1, an empty text reads back with literals kept and blanks as spaces, e.g. "    /  /  ";
    // with 0, only the typed characters come back, e.g. "20240305".
    EXPECT_EQ(mask.textOf(shown), QString::fromUtf8(c.readBack)) << c.mask;
}

// Traced from these cases: '<' lowercases and '>' uppercases until "<>", so "ABcd" shows as
// "abCd"; "\\" makes the next character a literal; '?' is refused by 'A' and left blank.
INSTANTIATE_TEST_SUITE_P(
    Masks, EditMaskTest,
    ::testing::Values(MaskCase{"!9999/99/99;1;_", "", "____/__/__", "    /  /  "},
                      MaskCase{"!9999/99/99;1;_", "2024/03/05", "2024/03/05", "2024/03/05"},
                      MaskCase{"9999/99/99;0;_", "20240305", "2024/03/05", "20240305"},
                      MaskCase{"99:99;1; ", "12:30", "12:30", "12:30"},
                      MaskCase{">LL-000;1;*", "ab-123", "AB-123", "AB-123"},
                      MaskCase{"<ll>l<>c;0;_", "ABcd", "abCd", "abCd"},
                      MaskCase{"\\A\\9-00;0;_", "12", "A9-12", "12"},
                      MaskCase{"000_00;1;_", "123 45", "123 45", "123 45"},
                      MaskCase{"##0;1;_", "-5", "-5_", "-5 "},
                      MaskCase{"AAA;1;_", "a1?", "a1_", "a1 "},
                      MaskCase{"(999) 000-0000;0;_", "5551234567", "(555) 123-4567", "5551234567"}));

TEST(EditMaskSeparators, SlashAndColonAreThePluginsSeparators)
{
    // The separators are global settings, so they are put back at the end for later tests.
    PlatformSettings::setDateSeparator(QLatin1Char('-'));
    PlatformSettings::setTimeSeparator(QLatin1Char('.'));
    const EditMask mask(QStringLiteral("99/99 99:99;1;_"));
    // The mask's '/' and ':' show as the current date and time separators.
    EXPECT_EQ(mask.emptyEditText(), "__-__ __.__");
    PlatformSettings::setDateSeparator(QLatin1Char('/'));
    PlatformSettings::setTimeSeparator(QLatin1Char(':'));
}

TEST(EditMaskFields, MissingFieldsTakeDefaults)
{
    const EditMask mask(QStringLiteral("99"));
    // A mask with no further fields keeps literals and blanks with '_'.
    EXPECT_TRUE(mask.saveLiterals());
    EXPECT_EQ(mask.blank(), QLatin1Char('_'));
    // A default-constructed mask is empty.
    EXPECT_TRUE(EditMask().isEmpty());
}

using MaskEditTest = ShownForm;

TEST_F(MaskEditTest, TypingSkipsLiteralsAndRejectsWrongCharacters)
{
    auto *me = add<TMaskEdit>("meDate");
    me->SetEditMask("!9999/99/99;1;_");
    show();
    me->SetFocus();
    me->setCursorPosition(0);
    // The '/' literals are skipped automatically and 'x' is refused in a digit position, so only
    // "20240" lands.
    QTest::keyClicks(me, "2024x0");
    EXPECT_EQ(me->EditText(), "2024/0_/__");
    // '3' completes the month, the next '/' is skipped, and "15" fills the day.
    QTest::keyClicks(me, "315");
    EXPECT_EQ(me->EditText(), "2024/03/15");
    QTest::keyClick(me, Qt::Key_Backspace);
    // The erased digit reads back as a space in Text.
    EXPECT_EQ(me->Text(), "2024/03/1 ");
}

TEST_F(MaskEditTest, ChangingTheMaskKeepsTheText)
{
    auto *me = add<TMaskEdit>("me");
    // The text is set before any mask exists.
    me->SetText("20240305");
    me->SetEditMask("9999/99/99;0;_");
    // Applying a mask with 0 in its second field shows the literals but leaves Text without them.
    EXPECT_EQ(me->EditText(), "2024/03/05");
    EXPECT_EQ(me->Text(), "20240305");
    me->SetEditMask("");
    // Removing the mask leaves Text as it was.
    EXPECT_EQ(me->Text(), "20240305");
}

} // namespace
} // namespace ravlinc::test
