#include "DynamicDateEntry.h"

#include "NumberText.h"

#include <QStringList>

namespace ravlinc {

namespace {

constexpr QChar entrySeparator = QChar(3);

// Where each kind keeps its parts (field numbers from 1).
struct EntryLayout {
    DynamicDateEntry::Kind kind;
    const char16_t *kindField;
    int fromRule;  // flag; count, unit, anchor and days follow
    int toRule;    // 0: none
    int unitLetter;
    int conditionIndex;
};

constexpr EntryLayout entryLayouts[] = {
    {DynamicDateEntry::Kind::Range, u"0", 3, 8, 13, 14},
    {DynamicDateEntry::Kind::Single, u"1", 3, 0, 8, 9},
};

using RuleOrReason = std::variant<DynamicDateRule, QString>;

RuleOrReason parseRule(const QStringList &fields, int flagField)
{
    const QString flag = fields.value(flagField - 1);
    if (flag == u"N")
        return DynamicDateRule{};
    if (flag != u"Y")
        return QStringLiteral("field %1 is \"%2\", not Y or N").arg(flagField).arg(flag);
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        const int field = flagField + 1 + i;
        const std::optional<int> n = parseInteger(fields.value(field - 1));
        if (!n)
            return QStringLiteral("field %1 is \"%2\", not a whole number").arg(field).arg(fields.value(field - 1));
        numbers[i] = *n;
    }
    return DynamicDateRule{true, numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace

std::variant<DynamicDateEntry, QString> DynamicDateEntry::parse(const QString &text)
{
    const QStringList fields = text.split(entrySeparator);
    const EntryLayout *layout = nullptr;
    for (const EntryLayout &candidate : entryLayouts)
        if (fields.first() == candidate.kindField)
            layout = &candidate;
    if (!layout)
        return QStringLiteral("unknown kind \"%1\"").arg(fields.first());
    if (fields.size() < layout->unitLetter)
        return QStringLiteral("%1 fields, %2 needed").arg(fields.size()).arg(layout->unitLetter);

    DynamicDateEntry entry;
    entry.kind = layout->kind;
    entry.controlName = fields[1];
    const QString letter = fields[layout->unitLetter - 1];
    if (letter != u"D" && letter != u"M")
        return QStringLiteral("unit letter \"%1\", not D or M").arg(letter);
    entry.yearMonth = letter == u"M";

    const RuleOrReason from = parseRule(fields, layout->fromRule);
    if (const QString *reason = std::get_if<QString>(&from))
        return *reason;
    entry.from = std::get<DynamicDateRule>(from);
    if (layout->toRule) {
        const RuleOrReason to = parseRule(fields, layout->toRule);
        if (const QString *reason = std::get_if<QString>(&to))
            return *reason;
        entry.to = std::get<DynamicDateRule>(to);
    }
    if (fields.size() >= layout->conditionIndex) {
        entry.conditionIndex = parseInteger(fields[layout->conditionIndex - 1]);
        if (!entry.conditionIndex)
            return QStringLiteral("condition index \"%1\" is not a whole number").arg(fields[layout->conditionIndex - 1]);
    }
    return entry;
}

} // namespace ravlinc
