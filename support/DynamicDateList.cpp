/*
 * Applies a periodic job's dynamic date list to its condition values for one run date.
 * ApplyDynamicDates checks the list's count with entryCount, parses each entry, and hands it to a
 * DateMover, which writes the moved date into the condition that the entry's index names. The
 * first entry that fails to parse or move stops the work. It becomes the result's failure text,
 * labelled with the entry number and control name.
 */
#include "DynamicDateList.h"

#include "DynamicDateEntry.h"
#include "YmdText.h"

#include <stdexcept>

namespace ravlinc {

namespace {

// A range condition value: (character 4, from, to); a list value starts with character 5.
bool isRangeValue(const Variant &value)
{
    // Only an array starting at index 0 whose first item is the character 4 counts as a range.
    // Range entries leave anything else untouched, lists included.
    return value.isArray() && value.low() == 0 && value.count() > 0 && value.at(0).toString() == QChar(4);
}

struct DateMover {
    QString runDate;

    // The rule applied to the run date (or its year-month); throws the reason when it cannot be.
    QString moved(const DynamicDateRule &rule, bool yearMonth) const
    {
        // An unreadable run date is refused before any rule is tried, so no entry is moved against
        // a malformed base.
        if (!YMDToDate(runDate))
            throw std::runtime_error("there is no run date to move the dates to");
        // A year-month entry moves the first six characters: run date 20240315 gives base 202403.
        const QString base = yearMonth ? runDate.left(6) : runDate;
        const QString result = rule.applyTo(base);
        // applyTo signals an impossible move with the empty text; this turns it into an exception
        // naming the rule's four numbers and the base.
        if (result.isEmpty())
            throw std::runtime_error(QStringLiteral("its rule (%1, %2, %3, %4) cannot move %5")
                                         .arg(rule.count).arg(rule.unit).arg(rule.anchor).arg(rule.days).arg(base)
                                         .toStdString());
        return result;
    }

    void applyRange(const DynamicDateEntry &entry, Variant &value) const
    {
        if (!isRangeValue(value))
            return;
        // Each end of a range moves only when its own flag is Y; an N end keeps the date already
        // stored in the condition.
        if (entry.from.moves)
            value.item(1) = moved(entry.from, entry.yearMonth);
        if (entry.to.moves)
            value.item(2) = moved(entry.to, entry.yearMonth);
    }

    void apply(const DynamicDateEntry &entry, Variant &values) const
    {
        // Without an index there is no condition to change.
        if (!entry.conditionIndex)
            throw std::runtime_error("it has no condition index");
        Variant &value = values.item(*entry.conditionIndex);
        if (entry.kind == DynamicDateEntry::Kind::Range)
            applyRange(entry, value);
        else if (entry.from.moves)
            value = moved(entry.from, entry.yearMonth);
    }
};

// The number of entries from item 0, which must not claim more than the list holds.
int entryCount(const Variant &list)
{
    // A blank list means no entries, so the condition values come back unchanged.
    if (list.isBlank())
        return 0;
    if (!list.isArray() || list.dimensions() != 1)
        throw std::runtime_error("the dynamic date list is not a list");
    // An unreadable count reads as -1 and fails. A count above the highest index also fails: item
    // 0 "5" with highest index 3 throws "counts 5 entries but holds 3".
    const qint64 count = list.at(0).toInt(-1);
    if (count < 0 || count > list.high())
        throw std::runtime_error(QStringLiteral("the dynamic date list counts %1 entries but holds %2")
                                     .arg(list.at(0).toString()).arg(list.high()).toStdString());
    return int(count);
}

QString entryFailure(int number, const QString &entryText, const QString &reason)
{
    // The label is the entry's second field, its control name: entry 2 for control startDate reads
    // "dynamic date entry 2 (startDate): ..." before the reason.
    return QStringLiteral("dynamic date entry %1 (%2): %3")
        .arg(number)
        .arg(entryText.section(QChar(3), 1, 1), reason);
}

} // namespace

DynamicDatesResult ApplyDynamicDates(const Variant &jobValues, const QString &runDate)
{
    // number stays 0 until the loop starts, so a failure while reading the list itself is reported
    // without an entry label.
    int number = 0;
    QString entryText;
    try {
        Variant values = jobValues.at(1);
        const Variant &list = jobValues.at(3);
        const DateMover mover{runDate};
        const int count = entryCount(list);
        for (number = 1; number <= count; ++number) {
            entryText = list.at(number).toString();
            const auto parsed = DynamicDateEntry::parse(entryText);
            // A parse failure returns at once: later entries are not read and the values moved so
            // far are dropped.
            if (const QString *reason = std::get_if<QString>(&parsed))
                return {{}, entryFailure(number, entryText, *reason)};
            mover.apply(std::get<DynamicDateEntry>(parsed), values);
        }
        return {values, {}};
    } catch (const std::exception &e) {
        const QString reason = QString::fromUtf8(e.what());
        return {{}, number > 0 ? entryFailure(number, entryText, reason) : reason};
    }
}

} // namespace ravlinc
