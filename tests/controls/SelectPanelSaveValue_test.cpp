/*
 * Checks the text a selection panel's value is saved as and read back from. write turns a
 * SelectPanelValue into a style name followed by fields, and restore parses that text and pushes
 * the parts into a SelectPanelValueTarget. RecordingTarget logs every call, so each test can see
 * which setters ran and what rows ended up stored. The cases cover the exact layout for each
 * style, round trips, refusal of texts that hold a separator, missing fields, a list rebuild that
 * fails partway, and garbage input.
 */
#include "controls/SelectPanelSaveValue.h"

#include <gtest/gtest.h>

#include <random>

using namespace ravlinc;

namespace {

// The separators of the saved text, as the expected strings show: Fld follows the style name and
// splits the top-level fields, End closes each list row, and Col splits the cells within a row.
const QString Col(QChar(0x01));
const QString Fld(QChar(0x03));
const QString End(QChar(0x04));

// Records what a restore writes; refuses rows whose caption is "FAIL".
struct RecordingTarget : SelectPanelValueTarget {
    // Starts as "untouched" so a test can tell a setter that never ran from one that wrote an
    // empty string.
    QString begin = QStringLiteral("untouched");
    QString end = QStringLiteral("untouched");
    // -1 means setUserChoice was never called; a call stores 0 or 1 from the bool.
    int userChoice = -1;
    // Counts clearRows calls; a failed parse must leave this at 0.
    int clears = 0;
    QList<QStringList> rows;

    void setBeginText(const QString &text) override { begin = text; }
    void setEndText(const QString &text) override { end = text; }
    void setUserChoice(bool rangeChosen) override { userChoice = rangeChosen; }
    void clearRows() override { ++clears; rows.clear(); }
    bool addRow(const QStringList &values) override
    {
        // Refusing a row whose caption is FAIL drives the failure path of a list rebuild;
        // QStringList::value(0) gives an empty string for an empty row instead of indexing out of
        // range.
        if (values.value(0) == QLatin1String("FAIL"))
            return false;
        rows << values;
        return true;
    }
};

// userChoice keeps the struct's default, which the expected "True" field for the sp_UserChoice
// range case shows to be true.
SelectPanelValue rangeValue(TSelectStyle style, const QString &begin, const QString &end)
{
    SelectPanelValue value;
    value.style = style;
    value.beginText = begin;
    value.endText = end;
    return value;
}

// userChoice is forced false, so an sp_UserChoice value built here is written with a "False" field
// followed by the rows.
SelectPanelValue listValue(TSelectStyle style, QList<QStringList> rows)
{
    SelectPanelValue value;
    value.style = style;
    value.userChoice = false;
    value.rows = std::move(rows);
    return value;
}

} // namespace

TEST(SelectPanelSaveValue, WritesEachStyleInItsLayout)
{
    const SelectPanelValue range = rangeValue(sp_Range, "A01", "Z99");
    const SelectPanelValue choiceRange = rangeValue(sp_UserChoice, "A01", "Z99");
    const QList<QStringList> rows{{QStringLiteral("A")}, {QStringLiteral("B"), QStringLiteral("x")}};

    struct Case { SelectPanelValue value; QString text; };
    // Rows are written cell by cell, so {A} gives A End and {B, x} gives B Col x End; an empty
    // list writes only the style name and one Fld.
    const Case cases[] = {
        {range, "sp_Range" + Fld + "A01" + Fld + "Z99"},
        {listValue(sp_Discrete, rows), "sp_Discrete" + Fld + "A" + End + "B" + Col + "x" + End},
        {listValue(sp_Discrete, {}), "sp_Discrete" + Fld},
        {choiceRange, "sp_UserChoice" + Fld + "True" + Fld + "A01" + Fld + "Z99"},
        {listValue(sp_UserChoice, rows), "sp_UserChoice" + Fld + "False" + Fld + "A" + End + "B" + Col + "x" + End},
    };
    for (const Case &c : cases) {
        const auto written = SelectPanelSaveValue::write(c.value);
        // On failure, prints the error text beside the failed check.
        EXPECT_TRUE(written.ok()) << written.error.toStdString();
        EXPECT_EQ(written.text, c.text);
    }
}

TEST(SelectPanelSaveValue, RoundTripsEveryStyle)
{
    // A leading space, slashes and non-Latin text check that the bounds pass through the format
    // unchanged.
    const SelectPanelValue range = rangeValue(sp_Range, " 2024/01/01", "供应商");
    const SelectPanelValue choiceRange = rangeValue(sp_UserChoice, " 2024/01/01", "供应商");
    // The empty second cell of the first row must survive the round trip, so empty cells are not
    // dropped.
    const QList<QStringList> rows{{QStringLiteral("A"), QString()}, {QStringLiteral("B"), QStringLiteral("x")}};

    for (const SelectPanelValue &value : {range, choiceRange, listValue(sp_Discrete, rows), listValue(sp_UserChoice, rows)}) {
        RecordingTarget target;
        EXPECT_EQ(SelectPanelSaveValue::restore(SelectPanelSaveValue::write(value).text, target), QString());
        if (value.style == sp_UserChoice) {
            EXPECT_EQ(target.userChoice, int(value.userChoice));
        }
        // Only a range value may write begin and end, and only a list value may store rows; the
        // other side must stay untouched or empty.
        const bool range = value.style == sp_Range || (value.style == sp_UserChoice && value.userChoice);
        EXPECT_EQ(target.begin, range ? value.beginText : QStringLiteral("untouched"));
        EXPECT_EQ(target.end, range ? value.endText : QStringLiteral("untouched"));
        EXPECT_EQ(target.rows, range ? QList<QStringList>() : value.rows);
    }
}

TEST(SelectPanelSaveValue, RefusesTextsHoldingASeparator)
{
    // Any separator inside a text makes write fail with empty text and an error mentioning "cannot
    // be saved", because restore would split the text at that character.
    for (QChar separator : {QChar(0x01), QChar(0x03), QChar(0x04)}) {
        const QString bad = QStringLiteral("a") + separator + QStringLiteral("b");
        const auto inRange = SelectPanelSaveValue::write(rangeValue(sp_Range, QString(), bad));
        EXPECT_FALSE(inRange.ok());
        EXPECT_TRUE(inRange.text.isEmpty());
        EXPECT_TRUE(inRange.error.contains(QStringLiteral("cannot be saved")));

        const auto inRow = SelectPanelSaveValue::write(listValue(sp_Discrete, {{QStringLiteral("A"), bad}}));
        EXPECT_FALSE(inRow.ok());
    }
}

TEST(SelectPanelSaveValue, RestoresIntoTheChildrenTheStoredStyleNames)
{
    RecordingTarget target;
    // Two End marks in a row produce no empty row, and the trailing Col gives the second row an
    // empty third cell, so the result is {A} and {B, x, ""}; clearRows runs once first.
    const QString text = "sp_Discrete" + Fld + "A" + End + End + "B" + Col + "x" + Col + End;
    EXPECT_EQ(SelectPanelSaveValue::restore(text, target), QString());
    EXPECT_EQ(target.clears, 1);
    EXPECT_EQ(target.rows, (QList<QStringList>{{"A"}, {"B", "x", ""}}));
    EXPECT_EQ(target.begin, QStringLiteral("untouched"));
}

TEST(SelectPanelSaveValue, MissingFieldsReadAsEmpty)
{
    RecordingTarget target;
    // A bare style name with no Fld still restores: both bounds are set to empty instead of being
    // left untouched.
    EXPECT_EQ(SelectPanelSaveValue::restore(QStringLiteral("sp_Range"), target), QString());
    EXPECT_EQ(target.begin, QString());
    EXPECT_EQ(target.end, QString());
}

TEST(SelectPanelSaveValue, FailedListRebuildKeepsRowsSoFar)
{
    // The target refuses FAIL, so only A is kept and C is never added. Under sp_Discrete this is
    // reported as the parse error, but under sp_UserChoice the same failure returns no error and
    // userChoice still reads 0.
    const QString rows = "A" + End + "FAIL" + End + "C" + End;
    RecordingTarget discrete;
    EXPECT_EQ(SelectPanelSaveValue::restore("sp_Discrete" + Fld + rows, discrete), QStringLiteral("parse spSaveValue error"));
    EXPECT_EQ(discrete.rows, (QList<QStringList>{{"A"}}));

    RecordingTarget choice;
    EXPECT_EQ(SelectPanelSaveValue::restore("sp_UserChoice" + Fld + "False" + Fld + rows, choice), QString());
    EXPECT_EQ(choice.rows, (QList<QStringList>{{"A"}}));
    EXPECT_EQ(choice.userChoice, 0);
}

TEST(SelectPanelSaveValue, UnknownStyleIsAParseError)
{
    // Empty text, a style name in the wrong case and text without a style all fail before the
    // target is touched: no clear and no bound written.
    for (const QString &text : {QString(), QStringLiteral("sp_range") + Fld + "a", QStringLiteral("garbage")}) {
        RecordingTarget target;
        EXPECT_EQ(SelectPanelSaveValue::restore(text, target), QStringLiteral("parse spSaveValue error"));
        EXPECT_EQ(target.begin, QStringLiteral("untouched"));
        EXPECT_EQ(target.clears, 0);
    }
}

TEST(SelectPanelSaveValue, AnyTextRestoresWithoutHarm)
{
    // The alphabet mixes separators, style names and "True" so that random tails reach many parse
    // paths.
    const QString alphabet = QStringLiteral("ab中 ") + Col + Fld + End + "sp_Discrete" + "sp_UserChoice" + "True";
    // A fixed seed keeps the 500 rounds repeatable.
    std::mt19937 random(3);
    for (int round = 0; round < 500; ++round) {
        // Odd rounds start with the sp_Discrete prefix and even rounds with sp_UserChoice, so both
        // list parsers are fuzzed.
        QString text = round % 2 ? QStringLiteral("sp_Discrete") + Fld : QStringLiteral("sp_UserChoice") + Fld;
        const int length = int(random() % 40);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(int(random() % alphabet.size()));
        RecordingTarget target;
        const QString error = SelectPanelSaveValue::restore(text, target);
        // Whatever the tail, restore must return either no error or the parse error, and must
        // never hand the target an empty row.
        EXPECT_TRUE(error.isEmpty() || error == QStringLiteral("parse spSaveValue error"));
        for (const QStringList &row : target.rows)
            EXPECT_FALSE(row.isEmpty());
    }
}
