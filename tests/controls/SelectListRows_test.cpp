/*
 * Checks SelectListRows, the row store behind a selection list. Added rows widen and pad every
 * row, header clicks sort, duplicate captions drop by DuplicateRule, widths are measured in bytes,
 * and row ids survive reordering. The parameterised test runs random adds, removes and clicks
 * against ReferenceList, which redoes all work after each call, so any deferred work must give the
 * same rows.
 */
#include "controls/SelectListRows.h"
#include "controls/SelectRowOrder.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace ravlinc;

namespace {

using Rows = QList<QStringList>;

// The list as the one-call-at-a-time rules build it: append, pad, sort, drop neighbours
// with the same caption, after every single row.
class ReferenceList {
public:
    // Built in the test body, after DeferredWork's SetUp, so it takes the default locale that run
    // set.
    ReferenceList() : m_collator(QLocale()) { m_collator.setCaseSensitivity(Qt::CaseInsensitive); }

    void add(const QStringList &values)
    {
        m_rows.push_back({values, 0, {}});
        qsizetype width = 0;
        for (const SelectRow &row : m_rows)
            width = std::max(width, row.cells.size());
        // Padding runs over every row because the new one may be the widest.
        for (SelectRow &row : m_rows)
            while (row.cells.size() < width)
                row.cells << QString();
        // Sorting first decides which rows become neighbours, and so which duplicates are dropped.
        if (sorted)
            sort();
        removeDuplicates();
    }
    void sort()
    {
        const SelectRowOrder order(m_collator, sortColumn, ascending);
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](auto &a, auto &b) { return order.lessThan(a, b); });
    }
    void removeDuplicates()
    {
        // Walks from the end so erasing row i leaves lower indexes in place; of a run of equal
        // captions only the first stays. Example with cd_CaseInsensitive on a, A, b: i = 2 keeps b
        // beside A, i = 1 erases A, leaving a, b.
        for (size_t i = m_rows.size(); i-- > 1;)
            if (rule.sameCaption(m_rows[i].cell(0), m_rows[i - 1].cell(0)))
                m_rows.erase(m_rows.begin() + i);
    }
    void remove(int index) { m_rows.erase(m_rows.begin() + index); }
    Rows rows() const
    {
        Rows all;
        for (const SelectRow &row : m_rows)
            all << row.cells;
        return all;
    }
    int count() const { return int(m_rows.size()); }

    DuplicateRule rule;
    bool sorted = false;
    int sortColumn = 0;
    bool ascending = true;

private:
    QCollator m_collator;
    std::vector<SelectRow> m_rows;
};

QStringList randomRow(std::mt19937 &random)
{
    // Case variants and a CJK caption exercise each duplicate mode and both locales; up to two
    // extra cells of 0 to 2 make rows one to three cells wide.
    static const QStringList captions{"abc", "ABC", "Abc", "b", "B", "c1", "C1", "中", "x", "X"};
    QStringList row{captions.at(int(random() % captions.size()))};
    const int further = int(random() % 3);
    for (int i = 0; i < further; ++i)
        row << QString::number(random() % 3);
    return row;
}

} // namespace

TEST(SelectListRows, AddRowAddsColumnsAndPadsEveryRow)
{
    SelectListRows list;
    // An empty row is refused; "B", "x" adds column Data2 and pads "A" with one empty cell.
    EXPECT_FALSE(list.addRow({}));
    EXPECT_TRUE(list.addRow({"A"}));
    EXPECT_TRUE(list.addRow({"B", "x"}));
    EXPECT_EQ(list.columnCaptions(), (QStringList{"Data1", "Data2"}));
    EXPECT_EQ(list.rows(), (Rows{{"A", ""}, {"B", "x"}}));
    EXPECT_TRUE(list.addRow({"C"}));
    EXPECT_EQ(list.row(2), (QStringList{"C", ""}));
    EXPECT_EQ(list.row(3), QStringList());
    EXPECT_EQ(list.row(-1), QStringList());
}

TEST(SelectListRows, AddRowKeepsNamedColumns)
{
    SelectListRows list;
    list.setColumnCaptions({"Code", "Name", "Phone"});
    list.addRow({"A", "x"});
    EXPECT_EQ(list.columnCaptions(), (QStringList{"Code", "Name", "Phone"}));
    // Rows pad to the widest row, not to the number of captions, so row 0 keeps two cells until a
    // four-cell row arrives.
    EXPECT_EQ(list.row(0), (QStringList{"A", "x"}));
    list.addRow({"B", "y", "z", "w"});
    EXPECT_EQ(list.columnCaptions(), (QStringList{"Code", "Name", "Phone", "Data4"}));
    EXPECT_EQ(list.row(0), (QStringList{"A", "x", "", ""}));
}

TEST(SelectListRows, RowWidthStartsAfreshOnceTheListIsEmpty)
{
    SelectListRows list;
    list.addRow({"A", "x", "y"});
    list.clear();
    list.addRow({"B"});
    EXPECT_EQ(list.rows(), (Rows{{"B"}}));
    list.addRow({"C", "1"});
    // Width comes only from rows present: after clear or after removing every row, a one-cell row
    // stays one cell wide.
    list.removeRows({0, 1});
    list.addRow({"D"});
    EXPECT_EQ(list.rows(), (Rows{{"D"}}));
}

TEST(SelectListRows, CaseInsensitiveCheckLeavesOneRow)
{
    SelectListRows list;
    list.setCheckDuplicate(cd_CaseInsensitive);
    EXPECT_TRUE(list.isSorted());
    list.addRow({"ABC"});
    list.addRow({"abc"});
    EXPECT_EQ(list.rows(), (Rows{{"ABC"}}));
}

// Each insertion order mixes case variants between exact repeats; whatever order sorting gives, no
// caption may appear twice.
TEST(SelectListRows, CheckCaseNeverKeepsExactDuplicatesBetweenCaseVariants)
{
    const QStringList orders[] = {{"abc", "ABC", "abc"}, {"ABC", "abc", "ABC", "abc"}, {"abc", "Abc", "ABC", "abc", "Abc"}};
    for (const QStringList &captions : orders) {
        SelectListRows list;
        list.setCheckDuplicate(cd_CheckCase);
        for (const QString &caption : captions)
            list.addRow({caption});
        QStringList seen;
        for (const QStringList &row : list.rows()) {
            EXPECT_FALSE(seen.contains(row.at(0))) << captions.join(',').toStdString();
            seen << row.at(0);
        }
    }
}

TEST(SelectListRows, SortsByColumnThenCaptionThenColumnOne)
{
    SelectListRows list;
    list.setColumnCaptions({"Code", "Name", "Town"});
    for (const QStringList &row : Rows{{"b", "2", "y"}, {"A", "9", "y"}, {"a", "1", "x"}, {"c", "1"}})
        list.addRow(row);
    // Column 2 ascending puts the padded "" first; the two "y" rows tie and fall back to caption,
    // A before b. Column 0 ties a with A case-insensitively and falls back to column 1, 1 before
    // 9.
    list.clickColumn(2);
    EXPECT_EQ(list.sortColumn(), 2);
    EXPECT_TRUE(list.sortAscending());
    EXPECT_EQ(list.rows(), (Rows{{"c", "1", ""}, {"a", "1", "x"}, {"A", "9", "y"}, {"b", "2", "y"}}));
    list.clickColumn(2);
    EXPECT_FALSE(list.sortAscending());
    EXPECT_EQ(list.rows(), (Rows{{"b", "2", "y"}, {"A", "9", "y"}, {"a", "1", "x"}, {"c", "1", ""}}));
    list.clickColumn(0);
    EXPECT_TRUE(list.sortAscending());
    EXPECT_EQ(list.rows(), (Rows{{"a", "1", "x"}, {"A", "9", "y"}, {"b", "2", "y"}, {"c", "1", ""}}));
}

TEST(SelectListRows, UnsortedListSortsOnceOnAHeaderClick)
{
    SelectListRows list;
    list.addRow({"b"});
    list.addRow({"a"});
    // The click sorts once but the list does not stay sorted: "0" added later goes to the end.
    list.clickColumn(1);
    list.addRow({"0"});
    EXPECT_EQ(list.rows(), (Rows{{"a"}, {"b"}, {"0"}}));
}

TEST(SelectListRows, MeasuresColumnsInBytesAfterAddedRows)
{
    SelectListRows list;
    list.setColumnCaptions({"Code", "供应商名称"});
    // Before any row each column is automatic; column 1's 10 comes from its caption, since neither
    // "x" nor "" is wider, and with auto size off the widths stay as they were.
    EXPECT_EQ(list.columnWidthsInBytes(), (QList<int>{SelectListRows::AutomaticWidth, SelectListRows::AutomaticWidth}));
    list.addRow({"A0001", "x"});
    list.addRow({"中文", ""});
    EXPECT_EQ(list.columnWidthsInBytes(), (QList<int>{5, 10}));
    list.setColumnsAutoSize(false);
    list.addRow({"A000000001"});
    EXPECT_EQ(list.columnWidthsInBytes(), (QList<int>{5, 10}));
}

TEST(SelectListRows, RowsKeepTheirIdentityWhileTheyStay)
{
    SelectListRows list;
    list.setCheckDuplicate(cd_CaseInsensitive);
    list.addRow({"b"});
    const quint64 b = list.rowId(0);
    list.addRow({"a"});
    const quint64 a = list.rowId(0);
    EXPECT_NE(a, b);
    // "a" sorts ahead, so b's id moves to index 1; "A" then sorts ahead of "a" and removes it, so
    // a's id is gone.
    EXPECT_EQ(list.indexOfRowId(b), 1);
    list.addRow({"A"});  // sorts before "a" and replaces it
    EXPECT_EQ(list.indexOfRowId(a), -1);
    EXPECT_EQ(list.indexOfRowId(list.rowId(0)), 0);
    EXPECT_EQ(list.row(0), QStringList{"A"});
    list.clickColumn(0);
    EXPECT_EQ(list.indexOfRowId(b), 0);
    EXPECT_EQ(list.rowId(5), 0u);
}

TEST(SelectListRows, RemovesChosenRowsAndIgnoresOthers)
{
    SelectListRows list;
    for (const char *caption : {"a", "b", "c", "d"})
        list.addRow({caption});
    list.removeRows({3, 1, 1, 7, -2});
    EXPECT_EQ(list.rows(), (Rows{{"a"}, {"c"}}));
}

// Under the C locale and a Chinese one: collation keys differ between them.
class DeferredWork : public ::testing::TestWithParam<QLocale::Language> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(GetParam())); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(DeferredWork, GivesWhatEveryCallWouldHaveGiven)
{
    std::mt19937 random(20261212);
    for (int round = 0; round < 40; ++round) {
        SelectListRows list;
        ReferenceList reference;
        // Cycles through the first three duplicate modes; any active check forces sorting, so the
        // reference sorts then and otherwise every other round.
        const TCheckDuplicate mode = TCheckDuplicate(round % 3);
        list.setCheckDuplicate(mode);
        reference.rule = DuplicateRule(mode);
        reference.sorted = mode != cd_None || round % 2;
        list.setSorted(reference.sorted);
        for (int step = 0; step < 120; ++step) {
            const unsigned action = random() % 100;
            // About 3 steps in 100 remove a row, 2 click a header, and the rest add a random row.
            if (action < 3 && reference.count() > 0) {
                const int index = int(random() % reference.count());
                list.removeRows({index});
                reference.remove(index);
            } else if (action < 5) {
                const int column = int(random() % 3);
                list.clickColumn(column);
                // Same rule as the clicks above: the current column flips direction, another
                // starts ascending; the click sorts even an unsorted list once.
                reference.ascending = column == reference.sortColumn ? !reference.ascending : true;
                reference.sortColumn = column;
                reference.sort();
            } else {
                const QStringList row = randomRow(random);
                list.addRow(row);
                reference.add(row);
            }
            if (random() % 10 == 0) {
                ASSERT_EQ(list.rows(), reference.rows()) << "round " << round << " step " << step;
            }
        }
        EXPECT_EQ(list.rows(), reference.rows()) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, DeferredWork, ::testing::Values(QLocale::C, QLocale::Chinese));
