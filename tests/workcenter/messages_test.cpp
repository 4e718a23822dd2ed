/*
 * Checks the message catalogue against the report windows that use it. Every referenced type and
 * number must exist in all three host languages with nonblank text. A text may use "%s" as its
 * only placeholder, and it may have no more of them than the catalogue's own limit or the
 * arguments its callers pass. The tests also check that lowercase types, a leading minus and short
 * numbers resolve to the same message, and that unknown numbers answer an "Undefined message"
 * fallback without '%'. Further cases cover how code pages pick the language and how the manager
 * host object answers getmessage under any case of the method name.
 */
#include "WorkCenterFixture.h"

#include "outside/workcenter/MessageCatalogue.h"

namespace ravlinc::workcenter::test {
namespace {

// One catalogue key: a type letter and a six-digit number, kept as Latin-1 texts for the lookup
// calls.
struct Reference {
    const char *type;
    const char *number;
};

// Every message the report windows raise or fetch.
const Reference kReferences[] = {
    {"E", "000001"}, {"E", "000005"}, {"E", "000006"}, {"E", "000013"}, {"E", "000015"}, {"E", "000016"},
    {"E", "000030"}, {"E", "000036"}, {"E", "000037"}, {"E", "000038"}, {"E", "000438"}, {"E", "100082"},
    {"I", "000003"}, {"I", "000004"}, {"I", "000005"}, {"I", "000008"}, {"I", "000009"}, {"I", "000010"},
    {"I", "000011"}, {"W", "000002"}, {"W", "000003"}, {"W", "000004"}, {"W", "000014"}, {"R", "100235"},
    {"R", "100236"}, {"R", "200235"},
};

// How many arguments the windows pass (texts fetched only as arguments take none).
const struct {
    const char *type;
    const char *number;
    // Arguments the window supplies; 0 for texts fetched only to fill another message, so any "%s"
    // in them would stay unfilled.
    int arguments;
} kArgumentsPassed[] = {
    {"E", "000001", 1}, {"E", "000013", 1}, {"E", "000438", 1}, {"E", "100082", 2}, {"I", "000004", 1},
    {"I", "000008", 0}, {"I", "000009", 0}, {"I", "000010", 0}, {"I", "000011", 0}, {"W", "000002", 3},
    {"W", "000003", 3}, {"R", "100235", 0}, {"R", "100236", 0}, {"R", "200235", 0},
};

// Every per-language check walks this array, so a language left out here goes untested.
constexpr HostLanguage kLanguages[] = {HostLanguage::Simplified, HostLanguage::Traditional, HostLanguage::English};

// Counts non-overlapping "%s" substrings, the only placeholder form the catalogue may use.
int placeCount(const QString &text)
{
    return int(text.count(QLatin1String("%s")));
}

// Counts every '%' character; compared with placeCount, any "%d" or literal percent makes the
// counts differ, e.g. "50% of %s" gives 2 against 1.
int percentCount(const QString &text)
{
    return int(text.count(u'%'));
}

TEST(MessageCatalogue, EveryReferenceHasATextInEveryLanguageWithOnlyPlacesItsCallerFills)
{
    for (const Reference &reference : kReferences) {
        // Failures carry the key, such as "E000001", so the failing message can be read off the
        // output.
        SCOPED_TRACE(std::string(reference.type) + reference.number);
        // Stops at the first missing message, since its limit and templates would have nothing to
        // check.
        ASSERT_TRUE(hasMessage(QLatin1String(reference.type), QLatin1String(reference.number)));
        const int limit = messageArgumentLimit(QLatin1String(reference.type), QLatin1String(reference.number));
        for (HostLanguage language : kLanguages) {
            const QString text = messageTemplate(QLatin1String(reference.type), QLatin1String(reference.number), language);
            EXPECT_FALSE(text.trimmed().isEmpty());
            // The catalogue's own limit for this message, read once above for all languages.
            EXPECT_LE(placeCount(text), limit);
            // Equal counts mean every '%' in the text begins a "%s".
            EXPECT_EQ(percentCount(text), placeCount(text)) << "only %s places: " << text.toStdString();
        }
    }
}

TEST(MessageCatalogue, NoMorePlacesThanTheCallerPassesArguments)
{
    // The catalogue limit can exceed what a window passes, so this checks each text against the
    // callers' real argument counts.
    for (const auto &entry : kArgumentsPassed) {
        SCOPED_TRACE(std::string(entry.type) + entry.number);
        for (HostLanguage language : kLanguages)
            EXPECT_LE(placeCount(messageTemplate(QLatin1String(entry.type), QLatin1String(entry.number), language)),
                      entry.arguments);
    }
}

TEST(MessageCatalogue, RecordOnlyAndShortNumbersNameTheSameMessage)
{
    const QString shown = messageTemplate(QStringLiteral("I"), QStringLiteral("000004"), HostLanguage::Simplified);
    // A lowercase type with a leading minus, and the short number "4", must both resolve to the
    // same text as I/000004.
    EXPECT_EQ(messageTemplate(QStringLiteral("i"), QStringLiteral("-000004"), HostLanguage::Simplified), shown);
    EXPECT_EQ(messageTemplate(QStringLiteral("I"), QStringLiteral("4"), HostLanguage::Simplified), shown);
}

TEST(MessageCatalogue, TheLanguagesDiffer)
{
    const QString simplified = messageTemplate(QStringLiteral("E"), QStringLiteral("000037"), HostLanguage::Simplified);
    // Fixed texts in all three languages show each language has its own entry rather than sharing
    // one.
    EXPECT_EQ(simplified, QStringLiteral("必要条件不可空白!"));
    EXPECT_EQ(messageTemplate(QStringLiteral("E"), QStringLiteral("000037"), HostLanguage::Traditional),
              QStringLiteral("必要條件不可空白!"));
    EXPECT_EQ(messageTemplate(QStringLiteral("E"), QStringLiteral("000037"), HostLanguage::English),
              QStringLiteral("A required condition is empty!"));
}

TEST(MessageCatalogue, AnUnknownNumberAnswersAFallbackWithoutPlaces)
{
    // Includes a number that is itself "%s%s", an empty one and letters; the fallback must never
    // carry a '%', so no such number can turn into places for a caller to fill.
    for (const char *number : {"999999", "%s%s", "", "abc"}) {
        const QString text = messageTemplate(QStringLiteral("X"), QLatin1String(number), HostLanguage::English);
        EXPECT_TRUE(text.startsWith(QLatin1String("Undefined message"))) << text.toStdString();
        EXPECT_FALSE(text.contains(u'%'));
    }
}

// Traced from the cases: a 950 database gives Traditional, a 936 database gives Simplified unless
// the UI is 437 (English), a 437 database follows the UI, and empty pages give Simplified.
TEST(HostLanguage, CodePagesChooseTheLanguage)
{
    const struct {
        const char *db;
        const char *ui;
        HostLanguage expected;
    } cases[] = {
        {"936", "936", HostLanguage::Simplified}, {"936", "950", HostLanguage::Simplified},
        {"950", "936", HostLanguage::Traditional}, {"950", "950", HostLanguage::Traditional},
        {"936", "437", HostLanguage::English},     {"437", "437", HostLanguage::English},
        {"437", "950", HostLanguage::Traditional}, {"", "", HostLanguage::Simplified},
    };
    for (const auto &c : cases)
        EXPECT_EQ(languageForCodePages(QLatin1String(c.db), QLatin1String(c.ui)), c.expected) << c.db << "/" << c.ui;
    // Names match regardless of case; an unknown name answers an empty optional rather than a
    // default.
    EXPECT_EQ(languageNamed(QStringLiteral("ZH_tw")), HostLanguage::Traditional);
    EXPECT_FALSE(languageNamed(QStringLiteral("fr")).has_value());
}

class ManagerMessages : public WorkCenterFixture {};

TEST_F(ManagerMessages, GetMessageAnswersThroughTheHostObject)
{
    // Method names match regardless of case, and the template comes back unfilled with its "%s"
    // intact.
    EXPECT_EQ(manager->call(QStringLiteral("getmessage"), {"E", "000013"}).toString(), QStringLiteral("作业提交失败: %s"));
    // An unknown type and number answer the fallback, which names the requested number.
    EXPECT_TRUE(manager->call(QStringLiteral("GetMessage"), {"Q", "123456"}).toString().contains(QLatin1String("123456")));
}

} // namespace
} // namespace ravlinc::workcenter::test
