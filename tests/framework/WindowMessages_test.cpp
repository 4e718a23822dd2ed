// The window's messages against the demo host's catalogue and against hosts without one: the
// message log, the dialogs with their kinds, buttons and captions, and the focus rules.

#include "WindowMessagesFixture.h"

#include "framework/BaseGeneTexts.h"
#include "platform/widgets/Edit.h"
#include "tests/common/EditionScope.h"

namespace ravlinc::test {
namespace {

// Tests the base condition window's messages through WindowFixture. Each test connects the demo
// host, a fake host or no host, then raises messages with ShowCodedText, ShowMessageCode,
// ShowMessageText or RecordError. It then compares the dialogs the fixture's presenter recorded,
// answered rather than shown, with the window's message log. A coded text is a type letter, a
// semicolon, a number and optional semicolon-separated arguments. The log keeps two strings, codes
// and texts, and each entry in them is followed by "; ".
class WindowMessages : public WindowFixture {};

TEST_F(WindowMessages, ACodedErrorIsShownWithOneOkButtonAndLogged)
{
    connectDemoHost();
    // The demo host's catalogue turns the type and number into the text. The dialog's caption is
    // the one window() gives every fresh window, not a title carried by the message.
    window().ShowCodedText(QStringLiteral("E;000037"));
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].text, QStringLiteral("必要条件不可空白!"));
    EXPECT_EQ(dialogs[0].type, mtError);
    EXPECT_EQ(dialogs[0].buttons, TMsgDlgButtons{mbOK});
    EXPECT_EQ(dialogs[0].buttonCaptions, QStringList{QStringLiteral("确定")});
    EXPECT_EQ(dialogs[0].caption, QStringLiteral("委外验收表"));
    // The trailing "; " is written after every entry, including the last one, so a single code
    // still ends with the separator.
    EXPECT_EQ(window().Log.Messages.codes(), QStringLiteral("E;000037; "));
    EXPECT_EQ(window().Log.Messages.texts(), QStringLiteral("必要条件不可空白!; "));
}

TEST_F(WindowMessages, ARecordOnlyReferenceIsLoggedWithItsArgumentButNotShown)
{
    connectDemoHost();
    // A negative number is recorded only. It goes into both logs with its argument filled into the
    // text, but no dialog is presented.
    window().ShowCodedText(QStringLiteral("I;-000004;AB12CD340001"));
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(window().Log.Messages.codes(), QStringLiteral("I;-000004;AB12CD340001; "));
    EXPECT_EQ(window().Log.Messages.texts(), QStringLiteral("作业已提交, 作业编号: AB12CD340001; "));
}

TEST_F(WindowMessages, TheSameMessageTwiceIsOneTextButTwoCodes)
{
    connectDemoHost();
    window().ShowCodedText(QStringLiteral("W;000014"));
    // The same code twice gives two dialogs and two codes. The texts log holds the repeated text
    // once.
    window().ShowCodedText(QStringLiteral("W;000014"));
    EXPECT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[0].type, mtWarning);
    EXPECT_EQ(dialogs[0].buttons, TMsgDlgButtons{mbOK});
    EXPECT_EQ(window().Log.Messages.codes(), QStringLiteral("W;000014; W;000014; "));
    EXPECT_EQ(window().Log.Messages.texts(), QStringLiteral("传入的条件与画面元件不符!; "));
}

TEST_F(WindowMessages, MissingArgumentsFillTheirPlacesEmpty)
{
    connectDemoHost();
    // With no arguments given, the template is shown with its places left empty, so no marker is
    // left in the text.
    window().ShowCodedText(QStringLiteral("E;000005"));
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].text, QStringLiteral("日期或年月格式不正确。"));
    // The single argument fills the template's one place.
    window().ShowCodedText(QStringLiteral("E;000001;资料不存在!"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("数据检查不通过: 资料不存在!"));
}

TEST_F(WindowMessages, AnEmptyTextClearsTheLogAndRecordedErrorsAreNotShown)
{
    connectDemoHost();
    window().ShowCodedText(QStringLiteral("E;000037"));
    // An empty coded text clears both logs.
    window().ShowCodedText(QString());
    EXPECT_FALSE(window().Log.Messages.hasCodes());
    EXPECT_TRUE(window().Log.Messages.texts().isEmpty());

    // RecordError shows no dialog, which is why the count is still the one from before. It logs
    // code E;-1 with its text trimmed, so both calls produce the same text, logged once, and two
    // codes.
    window().RecordError(QStringLiteral("  socket closed \n"));
    window().RecordError(QStringLiteral("socket closed"));
    EXPECT_EQ(dialogs.size(), 1);
    EXPECT_EQ(window().Log.Messages.codes(), QStringLiteral("E;-1; E;-1; "));
    EXPECT_EQ(window().Log.Messages.texts(), QStringLiteral("socket closed; "));
    // A text that is only blanks trims to empty and clears the log, the same as an empty coded
    // text.
    window().RecordError(QStringLiteral("   "));
    EXPECT_FALSE(window().Log.Messages.hasCodes());
}

TEST_F(WindowMessages, NothingIsReportedWhileTheUserLeavesThroughCancel)
{
    connectDemoHost();
    // This entry is logged before the Cancel press and is the only one that survives.
    window().ShowCodedText(QStringLiteral("I;-000004;1"));
    // While Cancel has the focus, nothing is shown or logged, and even an empty text leaves the
    // log as it was.
    pressingCancel();
    window().ShowCodedText(QStringLiteral("E;000037"));
    window().RecordError(QStringLiteral("late"));
    window().ShowCodedText(QString());
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(window().Log.Messages.codes(), QStringLiteral("I;-000004;1; "));
}

TEST_F(WindowMessages, EachTypeLetterHasItsKindAndButtons)
{
    connectDemoHost();
    // Each type letter's dialog kind, button set and captions under the fixture's code page 936
    // interface.
    const struct {
        const char *type;
        TMsgDlgType kind;
        TMsgDlgButtons buttons;
        QStringList captions;
    } cases[] = {
        {"C", mtWarning, {mbOK, mbCancel}, {"确定", "取消"}},
        {"D", mtWarning, {mbYes, mbNo, mbCancel}, {"是(&Y)", "否(&N)", "取消"}},
        {"E", mtError, {mbOK}, {"确定"}},
        {"I", mtInformation, {mbOK}, {"确定"}},
        {"Q", mtConfirmation, {mbOK, mbCancel}, {"确定", "取消"}},
        {"W", mtWarning, {mbOK, mbCancel}, {"确定", "取消"}},
        {"R", mtCustom, {mbOK}, {"确定"}},
    };
    for (const auto &c : cases) {
        dialogs.clear();
        // An empty button set lets the type letter choose the buttons. ShowMessageCode shows the
        // dialog but logs nothing, so the log is checked once after the loop.
        window().ShowMessageCode(QLatin1String(c.type), QStringLiteral("000001"), {}, 0, {QStringLiteral("x")});
        ASSERT_EQ(dialogs.size(), 1) << c.type;
        EXPECT_EQ(dialogs[0].type, c.kind) << c.type;
        EXPECT_EQ(dialogs[0].buttons, c.buttons) << c.type;
        EXPECT_EQ(dialogs[0].buttonCaptions, c.captions) << c.type;
    }
    EXPECT_FALSE(window().Log.Messages.hasCodes());
}

TEST_F(WindowMessages, ShowMessageCodeAnswersThePressedButtonAndTakesAButtonSetPassedIn)
{
    connectDemoHost();
    answerNext(mrNo);
    // The queued answer is returned as the pressed button. The next call has nothing queued, so
    // the presenter answers with the default button of the Yes/No set passed in, which is mrYes.
    EXPECT_EQ(window().ShowMessageCode(QStringLiteral("D"), QStringLiteral("000001"), {}, 0, {QString()}), mrNo);
    EXPECT_EQ(window().ShowMessageCode(QStringLiteral("D"), QStringLiteral("000001"), {mbYes, mbNo}, 0, {QString()}),
              mrYes);
    EXPECT_EQ(dialogs.last().buttons, (TMsgDlgButtons{mbYes, mbNo}));
}

TEST_F(WindowMessages, ShowMessageCodeFormatsTheArgumentsItIsToldOf)
{
    connectDemoHost();
    const QStringList arguments{QStringLiteral("选择条件文字"), QStringLiteral("3"), QStringLiteral("2")};
    // The count is the arguments' upper bound. With 2, all three arguments fill the three places.
    // With 1, only two arguments are counted, so the raw template is shown followed by "\r" and
    // each counted argument with a ";" after it.
    window().ShowMessageCode(QStringLiteral("W"), QStringLiteral("000002"), {}, 2, arguments);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("选择条件文字数组长度不符: 应为 3, 实际上界 2"));
    // Two arguments for three places: the raw template and the arguments.
    window().ShowMessageCode(QStringLiteral("W"), QStringLiteral("000002"), {}, 1, arguments);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("%s数组长度不符: 应为 %s, 实际上界 %s\r选择条件文字;3;"));
}

TEST_F(WindowMessages, TemplatesWithOtherPlacesAreShownRawWithTheirArguments)
{
    auto host = fakeHost();
    // args.at(1) is the message number. 000001 gets a template with a %d place; any other number
    // gets one with %n.
    host->method(QStringLiteral("GetMessage"), [](VariantList &args) {
        return Variant(args.at(1).toString() == QLatin1String("000001") ? "%d rows of %s" : "%s%n");
    });
    window().ShowCodedText(QStringLiteral("E;000001;5;PURMA"));
    window().ShowCodedText(QStringLiteral("E;000002;x"));
    ASSERT_EQ(dialogs.size(), 2);
    // Only %s places are filled. A template with any other place is shown raw, followed by "\r"
    // and the arguments, each ending in ";".
    EXPECT_EQ(dialogs[0].text, QStringLiteral("%d rows of %s\r5;PURMA;"));
    EXPECT_EQ(dialogs[1].text, QStringLiteral("%s%n\rx;"));
}

TEST_F(WindowMessages, WithoutAWorkingCatalogueTheTypeAndNumberAreShown)
{
    const QString expected = QStringLiteral("Can not Get Message\rType= E, ID= 000037 ");
    // No host, a host without GetMessage, and a host whose GetMessage throws must all give the
    // same fallback text.
    const std::function<void()> hosts[] = {
        [] {},                                    // no host at all
        [this] { fakeHost(); },                   // a host without GetMessage
        [this] {
            fakeHost()->method(QStringLiteral("GetMessage"),
                               [](VariantList &) -> Variant { throw AutomationError("catalogue offline"); });
        },
    };
    for (const auto &useHost : hosts) {
        dialogs.clear();
        // Services are reset before each round so the host from the previous round cannot answer
        // this one.
        window().Host.Services = HostServices();
        useHost();
        EXPECT_EQ(window().GetMessageText(QStringLiteral("E"), QStringLiteral("000037")), expected);
        window().ShowCodedText(QStringLiteral("E;000037"));
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_EQ(dialogs[0].text, expected);
        EXPECT_EQ(dialogs[0].type, mtError);
    }
}

TEST_F(WindowMessages, QuietMessagesShowOnlyErrors)
{
    connectDemoHost();
    // In quiet mode, a non-error ShowMessageText returns 0 without a dialog, and a coded
    // information message is logged but not shown. An error still reaches the presenter, which
    // answers with the default button.
    window().Log.QuietMessages = true;
    EXPECT_EQ(window().ShowMessageText(QStringLiteral("warn"), mtWarning, {mbOK, mbCancel}), 0);
    window().ShowCodedText(QStringLiteral("I;000003"));
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(window().ShowMessageText(QStringLiteral("err"), mtError, {mbOK}), int(mrOk));
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(window().Log.Messages.codes(), QStringLiteral("I;000003; "));
}

TEST_F(WindowMessages, AnErrorGivesTheFocusBackToTheLastFocusedControl)
{
    // control() makes the edits when the form has none. The bounds give them a size so that they
    // can take the focus.
    auto *first = control<TEdit>("edFirst");
    auto *second = control<TEdit>("edSecond");
    first->SetBounds(10, 10, 80, 22);
    second->SetBounds(10, 40, 80, 22);
    ASSERT_TRUE(showActive());
    second->SetFocus();
    ASSERT_TRUE(second->Focused());
    // LastFocused points at the first edit while the second edit holds the focus.
    window().Log.LastFocused = first;

    // A warning leaves the focus where it is. An error moves it to LastFocused.
    window().ShowMessageText(QStringLiteral("careful"), mtWarning, {mbOK});
    EXPECT_TRUE(second->Focused());
    window().ShowMessageText(QStringLiteral("wrong"), mtError, {mbOK});
    EXPECT_TRUE(first->Focused());

    // A disabled LastFocused cannot take the focus back, so the focus stays on the second edit.
    first->SetEnabled(false);
    second->SetFocus();
    window().Log.LastFocused = first;
    window().ShowMessageText(QStringLiteral("wrong"), mtError, {mbOK});
    EXPECT_TRUE(second->Focused());
}

TEST_F(WindowMessages, AnEnglishInterfaceAndTheTraditionalEditionKeepThePlatformsCaptions)
{
    // Code page 437 is paired with edition v90 and code page 950 with edition v72. Each case
    // rewrites the profile and makes a new window, because a window reads the profile when it is
    // created.
    const struct {
        const char *uiCodePage;
        const Edition &edition;
    } cases[] = {{"437", Edition::v90()}, {"950", Edition::v72()}};
    for (const auto &c : cases) {
        useInterface(c.uiCodePage);
        const ravlinc::test::EditionScope scope(c.edition);
        newWindow();
        window().ShowMessageText(QStringLiteral("?"), mtConfirmation, {mbYes, mbNo});
        // In both cases the platform's own captions are expected, not the localised ones that code
        // page 936 gives.
        EXPECT_EQ(dialogs.last().buttonCaptions, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}))
            << c.uiCodePage;
    }
}

TEST_F(WindowMessages, ResourceTextsComeFromTheLanguageFileElseTheirDefaults)
{
    // The CHS language file gives sOption a value; keys it does not list fall back to their
    // defaults.
    writeFile(QStringLiteral("MultiLanguage/CHS/TfrmBaseGene.Lng"),
              QStringLiteral("<TfrmBaseGene><sOption Msg=\"条件文字\"/></TfrmBaseGene>").toUtf8());
    EXPECT_EQ(BaseGeneTexts::of(window(), BaseGeneText::Option), QStringLiteral("条件文字"));
    EXPECT_EQ(BaseGeneTexts::of(window(), BaseGeneText::OptionInf), QStringLiteral("选择条件信息"));
    // The key of a text is its name with an "s" prefix, which is the attribute name the language
    // file is matched on.
    EXPECT_EQ(BaseGeneTexts::key(BaseGeneText::FailedRename), QStringLiteral("sFailedRename"));
    EXPECT_EQ(BaseGeneTexts::of(window(), BaseGeneText::FailedRename), QStringLiteral("更改方案名失败!"));

    // With edition v72 in scope, the CHS file's sOption value is not what comes back. The
    // traditional default is returned instead, and it keeps its "\r" line break.
    const ravlinc::test::EditionScope scope(Edition::v72());
    EXPECT_EQ(BaseGeneTexts::of(window(), BaseGeneText::Option), QStringLiteral("選擇條件文字"));
    EXPECT_EQ(BaseGeneTexts::of(window(), BaseGeneText::DatePramError),
              QStringLiteral("判斷日期的函數第一個參數錯誤, 只能傳下列三種物件:\rTSelectPanel, TMaskedit, TEdit"));
}

} // namespace
} // namespace ravlinc::test
