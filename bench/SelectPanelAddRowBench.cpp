// selectpanel-addrow: rows added one by one to a list panel with the case-insensitive duplicate
// check and column auto-size, up to the first event-loop flush, against a plain Qt tree widget
// filled in bulk, sorted and resized.
#include "Benchmark.h"

#include "controls/SelectPanel.h"
#include "controls/SelectPanelListView.h"

#include <QCollator>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QTreeWidget>

#include <algorithm>

namespace ravlinc::bench {
namespace {

constexpr double Target = 3.0;

QList<QStringList> makeRows(int count)
{
    QRandomGenerator random(20261212);
    QList<QStringList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const bool duplicate = !rows.isEmpty() && random.bounded(10) == 0;
        QString code = duplicate ? rows.at(random.bounded(int(rows.size()))).first().toLower()
                                 : QStringLiteral("C%1").arg(random.bounded(count * 10), 8, 10, QLatin1Char('0'));
        rows.push_back({code, QStringLiteral("Name %1").arg(i), QStringLiteral("Unit"), QString::number(i % 97)});
    }
    return rows;
}

struct Timed {
    qint64 nanoseconds = 0;
    QList<QStringList> rows;
};

Timed runPanel(const QList<QStringList> &rows)
{
    TSelectPanel panel;
    panel.SetStyle(sp_Discrete);
    panel.SetCheckDuplicate(cd_CaseInsensitive);
    panel.show();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (const QStringList &row : rows)
        panel.AddRow(row);
    QCoreApplication::processEvents();
    Timed timed{timer.nsecsElapsed(), panel.value().rows};
    return timed;
}

// The least plain Qt that ends with the same list: sort, drop case-variant neighbours, fill, resize.
// Its list is also the reference: adding rows one at a time to a sorted list that drops a row
// equal (without regard to case) to its neighbour keeps, of every code, the row that sorts first.
Timed runBaseline(const QList<QStringList> &rows)
{
    QTreeWidget tree;
    tree.setColumnCount(4);
    tree.show();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<QStringList> sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const QStringList &a, const QStringList &b) {
        for (int column : {0, 1}) {
            if (const int c = collator.compare(a.at(column), b.at(column)))
                return c < 0;
        }
        return false;
    });
    QList<QTreeWidgetItem *> items;
    QList<QStringList> kept;
    for (const QStringList &row : sorted) {
        if (!kept.isEmpty() && kept.last().first().toUpper() == row.first().toUpper())
            continue;
        kept << row;
        items << new QTreeWidgetItem(row);
    }
    tree.addTopLevelItems(items);
    for (int column = 0; column < 4; ++column)
        tree.resizeColumnToContents(column);
    QCoreApplication::processEvents();
    return {timer.nsecsElapsed(), kept};
}

// The first row where the lists differ (or where the shorter ends); -1 when they are the same.
qsizetype firstDifference(const QList<QStringList> &list, const QList<QStringList> &reference)
{
    const auto [mine, theirs] = std::mismatch(list.begin(), list.end(), reference.begin(), reference.end());
    return mine == list.end() && theirs == reference.end() ? -1 : mine - list.begin();
}

BenchResult run()
{
    BenchResult result;
    result.target = Target;
    QStringList notes;
    for (int count : {10000, 100000}) {
        const QList<QStringList> rows = makeRows(count);
        const Timed baseline = runBaseline(rows);
        const Timed panel = runPanel(rows);
        const double ratio = double(panel.nanoseconds) / double(qMax<qint64>(baseline.nanoseconds, 1));
        result.ratio = qMax(result.ratio, ratio);
        if (const qsizetype wrong = firstDifference(panel.rows, baseline.rows); wrong >= 0) {
            result.valid = false;
            notes << QStringLiteral("%1 rows: the panel's list differs from the reference at row %2").arg(count).arg(wrong);
        }
        notes << QStringLiteral("%1 rows: panel %2 ms, baseline %3 ms, %4 kept")
                     .arg(count)
                     .arg(panel.nanoseconds / 1000000)
                     .arg(baseline.nanoseconds / 1000000)
                     .arg(panel.rows.size());
    }
    result.note = notes.join(QStringLiteral("; "));
    return result;
}

const BenchmarkRegistration registration({QStringLiteral("selectpanel-addrow"),
                                          QStringLiteral("AddRow one by one into a list panel"), run});

} // namespace
} // namespace ravlinc::bench
