/*
 * Parses one stored dynamic date entry: fields joined by a control character, the first naming the
 * kind, the second a control name. The layout for the kind gives where each rule, the unit letter
 * and the optional condition index sit; FieldReader reads them and keeps only the first failure.
 * parse returns the entry or that failure text, never both.
 */
#include "DynamicDateEntry.h"

#include "DynamicDate.h"
#include "NumberText.h"

#include <QStringList>

namespace ravlinc {

namespace {

constexpr QChar entrySeparator = QChar(3);

// Where each kind keeps its parts (field numbers from 1).
struct EntryLayout {
    DynamicDateEntry::Kind kind;
    const char16_t *kindField;
    // The rule occupies five fields: a Y/N flag at this field, then count, unit, anchor and days.
    int fromRule;  // flag; count, unit, anchor and days follow
    int toRule;    // 0: none
    int unitLetter;
    int conditionIndex;
};

// Range: rules at fields 3..7 and 8..12, unit letter 13, condition index 14. Single: rule at 3..7,
// unit letter 8, condition index 9.
constexpr EntryLayout entryLayouts[] = {
    {DynamicDateEntry::Kind::Range, u"0", 3, 8, 13, 14},
    {DynamicDateEntry::Kind::Single, u"1", 3, 0, 8, 9},
};

const EntryLayout *layoutOf(const QString &kindField)
{
    for (const EntryLayout &layout : entryLayouts)
        if (kindField == layout.kindField)
            return &layout;
    return nullptr;
}

// Reads fields (numbered from 1), keeping the first reason why one could not be read.
struct FieldReader {
    const QStringList &fields;
    QString failure;

    int number(int field)
    {
        const std::optional<int> n = parseInteger(fields.value(field - 1));
        if (!n)
            fail(QStringLiteral("field %1 is \"%2\", not a whole number").arg(field).arg(fields.value(field - 1)));
        // Returns 0 after a failure so that reading can go on; the caller checks failure at the
        // end.
        return n.value_or(0);
    }

    DynamicDateRule rule(int flagField)
    {
        const QString flag = fields.value(flagField - 1);
        // "N" gives a default-constructed rule and reads none of the four number fields.
        if (flag == u"N")
            return {};
        if (flag != u"Y") {
            fail(QStringLiteral("field %1 is \"%2\", not Y or N").arg(flagField).arg(flag));
            return {};
        }
        return {true, number(flagField + 1), number(flagField + 2), number(flagField + 3), number(flagField + 4)};
    }

    void fail(const QString &reason)
    {
        if (failure.isEmpty())
            failure = reason;
    }
};

} // namespace

QString DynamicDateRule::applyTo(const QString &base) const
{
    // When keepsBase() is true, the base is returned unchanged.
    return keepsBase() ? base : ResolveDynamicDate(base, count, unit, anchor, days);
}

std::variant<DynamicDateEntry, QString> DynamicDateEntry::parse(const QString &text)
{
    const QStringList fields = text.split(entrySeparator);
    const EntryLayout *layout = layoutOf(fields.first());
    if (!layout)
        return QStringLiteral("unknown kind \"%1\"").arg(fields.first());
    // Every rule field lies before the unit letter, so this size check also makes the rule reads
    // and fields[1] in range.
    if (fields.size() < layout->unitLetter)
        return QStringLiteral("%1 fields, %2 needed").arg(fields.size()).arg(layout->unitLetter);
    const QString letter = fields[layout->unitLetter - 1];
    if (letter != u"D" && letter != u"M")
        return QStringLiteral("unit letter \"%1\", not D or M").arg(letter);

    DynamicDateEntry entry;
    entry.kind = layout->kind;
    entry.controlName = fields[1];
    entry.yearMonth = letter == u"M";
    FieldReader reader{fields, {}};
    entry.from = reader.rule(layout->fromRule);
    if (layout->toRule)
        entry.to = reader.rule(layout->toRule);
    // The condition index is optional: a shorter entry leaves conditionIndex as
    // default-initialized.
    if (fields.size() >= layout->conditionIndex)
        entry.conditionIndex = reader.number(layout->conditionIndex);
    // Rule and index failures are reported only after all fields are read, and the first one is
    // returned.
    if (!reader.failure.isEmpty())
        return reader.failure;
    return entry;
}

} // namespace ravlinc
