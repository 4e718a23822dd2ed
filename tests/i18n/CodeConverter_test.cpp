/*
 * Tests TCodeConverter's conversion of values, its use of a loaded translator library or a host
 * object, its reading of the client profile and its message dialog, together with FontPolicyFor
 * and TextBatch. setup fixes the system code page at 936 and sets the interface code page to 950
 * when uiMode is nonzero and to 936 otherwise, along with the interface and database modes and the
 * translator library name. By these tests, mode 2 turns simplified into traditional characters,
 * mode 1 does the reverse, and modes 0, 3, 4 and 7 leave values alone. TextBatch joins many texts
 * into one translator call.
 */
#include "i18n/CodeConverter.h"
#include "i18n/FontPolicy.h"
#include "i18n/TextBatch.h"
#include "platform/core/DispatchTable.h"
#include "platform/system/CodePage.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/PropertyAccess.h"
#include "support/Edition.h"
#include "tests/common/EditionScope.h"

#include <gtest/gtest.h>

using namespace ravlinc;

namespace {

const QString kSimplified = QStringLiteral("报表开启");
const QString kTraditional = QStringLiteral("報表開啟");

ConverterSetup setup(int uiMode, int dbMode = 0, const QString &library = QLatin1String(TTranslator::kLibraryName))
{
    ConverterSetup s;
    s.profile = {QStringLiteral("936"), uiMode ? QStringLiteral("950") : QStringLiteral("936"), QStringLiteral("936"),
                 uiMode, dbMode};
    s.translatorDirs = {QStringLiteral(RAVLINC_LIB_DIR)};
    s.translatorName = library;
    return s;
}

} // namespace

TEST(CodeConverter, ConvertsEveryCellOfAnArrayAndAnswersTexts)
{
    const TCodeConverter converter(nullptr, setup(2));
    Variant grid = Variant::array({{0, 2}, {0, 2}});
    grid.item(0, 0) = kSimplified;
    grid.item(1, 0) = 42;
    grid.item(0, 1) = Variant::list({kSimplified, 3.5});
    grid.item(1, 1) = Variant::null();

    // Each cell is converted on its own: the simplified text becomes traditional, 42 and 3.5 come
    // back as the texts "42" and "3.5", the nested list is converted element by element, and the
    // null cell stays null.
    const Variant out = converter.ConvertValue(2, grid);
    EXPECT_EQ(out.at(0, 0), Variant(kTraditional));
    EXPECT_EQ(out.at(1, 0), Variant(QStringLiteral("42"))) << "a converted scalar is always a text";
    EXPECT_EQ(out.at(0, 1), Variant::list({kTraditional, QStringLiteral("3.5")}));
    EXPECT_TRUE(out.at(1, 1).isNull());
    EXPECT_EQ(converter.ConvertValue(1, kTraditional), Variant(kSimplified));
}

TEST(CodeConverter, ModesWithoutTextConversionAndBlankValuesStay)
{
    const TCodeConverter converter(nullptr, setup(2));
    for (int mode : {0, 3, 4, 7})
        EXPECT_EQ(converter.ConvertValue(mode, Variant::list({kSimplified, 1})), Variant::list({kSimplified, 1}));
    // An empty value and a null value stay distinct: each comes back as what it was.
    EXPECT_TRUE(converter.ConvertValue(2, Variant()).isEmpty());
    EXPECT_TRUE(converter.ConvertValue(2, Variant::null()).isNull());
}

TEST(CodeConverter, ByteTextsDecodeWithTheirCodePageAndInvalidBytesBecomeReplacementCharacters)
{
    const TCodeConverter converter(nullptr, setup(2));
    // Bytes tagged with code page 936 are decoded from that code page before translating; bytes
    // invalid there keep the readable part and gain U+FFFD.
    EXPECT_EQ(converter.ConvertValue(2, Variant::ansi(CodePage::fromUnicode(kSimplified, 936), 936)),
              Variant(kTraditional));
    const QString broken = converter.ConvertValue(2, Variant::ansi(QByteArray("a\x81", 2), 936)).toString();
    EXPECT_TRUE(broken.startsWith(QLatin1Char('a')));
    EXPECT_TRUE(broken.contains(QChar(0xFFFD))) << broken.toStdString();
}

TEST(CodeConverter, RevertGoesTheOtherWay)
{
    // With database mode 2, Convert goes from simplified to traditional and Revert goes back; with
    // interface mode 4, Revert changes nothing, and with database mode 1, Revert goes from
    // simplified to traditional, the opposite of what mode 1 converts.
    const TCodeConverter converter(nullptr, setup(2, 2));
    EXPECT_EQ(converter.ConvertDBValue(kSimplified), Variant(kTraditional));
    EXPECT_EQ(converter.RevertDBValue(kTraditional), Variant(kSimplified));
    EXPECT_EQ(converter.RevertUIValue(converter.ConvertUIValue(kSimplified)), Variant(kSimplified));
    const TCodeConverter fontsOnly(nullptr, setup(4, 1));
    EXPECT_EQ(fontsOnly.RevertUIValue(kSimplified), Variant(kSimplified));
    EXPECT_EQ(fontsOnly.RevertDBValue(kSimplified), Variant(kTraditional));
}

TEST(CodeConverter, TextsWithoutATranslatorStayAsTheyAre)
{
    // Interface mode 0 needs no translator, so a missing library is allowed; then every
    // conversion, even in database mode 2, returns its text unchanged.
    const TCodeConverter converter(nullptr, setup(0, 2, QStringLiteral("NoSuchTranslator.dll")));
    EXPECT_FALSE(converter.HasTranslator()) << "mode 0 needs no translator, so a missing one is no error";
    EXPECT_EQ(converter.GBToBig5(kSimplified), kSimplified);
    EXPECT_EQ(converter.ConvertDBValue(kSimplified), Variant(kSimplified));
    const TCodeConverter translating(nullptr, setup(2));
    EXPECT_EQ(translating.GBToBig5(kSimplified), kTraditional);
    EXPECT_EQ(translating.Big5ToGB(kTraditional), kSimplified);
    EXPECT_EQ(translating.Big5ToGB(QString()), QString());
}

TEST(CodeConverter, AMissingTranslatorFailsConstructionWhenTheInterfaceConverts)
{
    try {
        // Interface mode 2 with a missing library throws TranslatorError from the constructor,
        // naming the library in its message.
        TCodeConverter converter(nullptr, setup(2, 0, QStringLiteral("NoSuchTranslator.dll")));
        FAIL() << "constructed without its translator";
    } catch (const TranslatorError &e) {
        EXPECT_STREQ(e.what(), "Load Library NoSuchTranslator.dll Error!");
    }
}

TEST(CodeConverter, ReadsTheClientProfileOnceAndStreamsItsDesignType)
{
    // The variable is set only while the converter is built and is gone before any check, so the
    // later reads of SysCodePage rely on what construction read; setting DesignType by name does
    // not read it again.
    qputenv("RAVLINC_SYSTEM_CODEPAGE", "1252");
    TForm window;
    auto *converter = new TCodeConverter(&window);
    qunsetenv("RAVLINC_SYSTEM_CODEPAGE");
    EXPECT_EQ(converter->SysCodePage(), QStringLiteral("437"));
    EXPECT_EQ(converter->UIConvertMode(), 0);
    EXPECT_EQ(converter->ClassName(), QStringLiteral("TCodeConverter"));
    SetOrdPropByName(converter, QStringLiteral("DesignType"), dtServer);
    EXPECT_EQ(converter->DesignType(), dtServer);
    EXPECT_EQ(converter->SysCodePage(), QStringLiteral("437"));
}

TEST(CodeConverter, MessageDialogOverItsWindowInTheInterfaceScript)
{
    TForm window;
    window.SetCaption(QStringLiteral("委外验收"));
    ConverterSetup s = setup(2);
    auto *converter = new TCodeConverter(&window, s);
    QString text, caption;
    // The presenter records the dialog's text and caption and answers mrYes without showing
    // anything; the previous presenter is put back before the checks.
    const auto previous = TMessageDialog::setPresenter([&](const TMessageDialog &dialog) -> std::optional<int> {
        text = dialog.text();
        caption = dialog.caption();
        return mrYes;
    });
    EXPECT_EQ(converter->ShowMessageDlg(kSimplified, mtConfirmation, {mbYes, mbNo}), mrYes);
    TMessageDialog::setPresenter(previous);
    EXPECT_EQ(text, kTraditional + QStringLiteral("      ")) << "a GB system gets six blanks after the text";
    // The owning window's caption is passed on as the dialog caption unchanged.
    EXPECT_EQ(caption, QStringLiteral("委外验收"));
}

TEST(FontPolicy, FollowsTheModeAndInTheTraditionalBuildTheSystem)
{
    // Each case sets the edition for its own iteration only, through EditionScope, then asks for
    // the font in a mode on a system code page; in the v72 edition, mode 4 on 936 yields no font
    // at all.
    struct Case {
        const Edition *edition;
        int mode;
        const char *sys;
        std::optional<FontChoice> expected;
    } cases[] = {
        {&Edition::v90(), 0, "437", FontChoice{QStringLiteral("SimSun"), 134}},
        {&Edition::v90(), 2, "936", FontChoice{QStringLiteral("SimSun"), 136}},
        {&Edition::v90(), 3, "936", FontChoice{QStringLiteral("SimSun"), 136}},
        {&Edition::v90(), 4, "950", FontChoice{QStringLiteral("SimSun"), 134}},
        {&Edition::v72(), 0, "950", FontChoice{QStringLiteral("細明體"), 136}},
        {&Edition::v72(), 1, "936", FontChoice{QStringLiteral("宋体"), 134}},
        {&Edition::v72(), 2, "936", FontChoice{QStringLiteral("MingLiU"), 136}},
        {&Edition::v72(), 3, "950", FontChoice{QString(), 136}},
        {&Edition::v72(), 4, "936", std::nullopt},
    };
    for (const Case &c : cases) {
        const ravlinc::test::EditionScope scope(*c.edition);
        const auto choice = FontPolicyFor(c.mode, QLatin1String(c.sys));
        ASSERT_EQ(choice.has_value(), c.expected.has_value()) << c.mode << c.sys;
        if (choice) {
            EXPECT_EQ(choice->name, c.expected->name) << c.mode << c.sys;
            EXPECT_EQ(choice->charset, c.expected->charset) << c.mode << c.sys;
        }
    }
}

TEST(TextBatch, OneTranslatorCallGivesWhatEachTextGivesAlone)
{
    const TTranslator translator({QStringLiteral(RAVLINC_LIB_DIR)});
    const auto toBig5 = [&](const QString &t) { return translator.GBToBig5(t); };
    const QStringList texts = {kSimplified, QString(), QStringLiteral("验收😀报表€"), QStringLiteral("a?b"),
                               QStringLiteral("后台\r\n"), QStringLiteral("开"), QStringLiteral("启")};
    TextBatch batch;
    int calls = 0;
    for (const QString &text : texts)
        batch.add(text);
    // The texts include an empty one, a surrogate pair, a line break and a question mark; one call
    // must still give for each what converting it alone gives.
    batch.convert([&](const QString &t) { ++calls; return toBig5(t); });
    EXPECT_EQ(calls, 1);
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(batch.result(int(i)), toBig5(texts[i])) << texts[i].toStdString();
}

TEST(TextBatch, ARepeatedTextIsConvertedOnceAndAnswersForEachPlace)
{
    TextBatch batch;
    const int first = batch.add(QStringLiteral("ab"));
    const int other = batch.add(QStringLiteral("cd"));
    const int again = batch.add(QStringLiteral("ab"));
    QString sent;
    batch.convert([&](const QString &t) {
        sent = t;
        return t.toUpper();
    });
    // Repeated texts are sent once, joined by the U+001F separator, and each place gets the result
    // of its text.
    EXPECT_EQ(sent, QStringLiteral("ab\x1F" "cd"));
    EXPECT_EQ(batch.result(first), QStringLiteral("AB"));
    EXPECT_EQ(batch.result(other), QStringLiteral("CD"));
    EXPECT_EQ(batch.result(again), QStringLiteral("AB"));
}

TEST(TextBatch, ATextHoldingTheSeparatorIsConvertedAlone)
{
    TextBatch batch;
    const int plain = batch.add(QStringLiteral("ab"));
    const int odd = batch.add(QStringLiteral("a\x1F" "b"));
    int calls = 0;
    batch.convert([&](const QString &t) { ++calls; return t.toUpper(); });
    // A text containing the separator cannot be split back apart, so it gets a call of its own,
    // making two calls.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(batch.result(plain), QStringLiteral("AB"));
    EXPECT_EQ(batch.result(odd), QStringLiteral("A\x1F" "B"));
}

TEST(CodeConverter, TheTraditionalBuildConvertsThroughTheHostsObjectOnly)
{
    const ravlinc::test::EditionScope scope(Edition::v72());
    // In the v72 edition no library is loaded even for a translating mode, so without a host
    // object Big5ToGB leaves the text as it is.
    TCodeConverter converter(nullptr, setup(1, 0, QStringLiteral("NoSuchTranslator.dll")));
    EXPECT_FALSE(converter.HasTranslator()) << "no library is loaded in that build";
    EXPECT_EQ(converter.Big5ToGB(kTraditional), kTraditional);

    auto host = std::make_shared<DispatchTable>(QStringLiteral("VantorWorkCenter.Manager"));
    host->method(QStringLiteral("Big5ToGB"), [](VariantList &args) { return Variant(args.value(0).toString() + "~gb"); });
    host->method(QStringLiteral("GBtoBig5"), [](VariantList &) -> Variant { throw AutomationError("host failed"); });
    converter.SetHostTranslator(host);
    // Interface mode 1 sends each list element to the host's Big5ToGB, the number 1 first becoming
    // the text "1"; the host's GBtoBig5 throws, and the converter then returns the text it was
    // given.
    EXPECT_EQ(converter.ConvertUIValue(Variant::list({"a", 1})), Variant::list({"a~gb", "1~gb"}));
    EXPECT_EQ(converter.GBToBig5(kSimplified), kSimplified) << "a failing call leaves the text";
}
