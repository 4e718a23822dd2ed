/*
 * Splits, counts and joins field lists. All reading goes through fieldsOf, which keeps empty
 * fields so that positions stay fixed.
 */
#include "FieldList.h"

#include <ravlinc/Variant.h>

#include <QStringList>

#include <algorithm>
#include <utility>

namespace ravlinc {

namespace {

constexpr QChar listSeparator = QChar(3);

QStringList fieldsOf(const QString &text, const QString &separator)
{
    if (separator.isEmpty())
        return {text};
    // Empty parts are kept: with separator ",", "a,,b" has three fields, the second empty.
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

// The count in element 0, limited to the elements the array holds.
int listCount(const Variant &list)
{
    if (!list.isArray() || list.dimensions() != 1 || list.low() > 0 || list.high() < 0)
        return 0;
    // The count is clamped: item 0 "9" with highest index 4 gives 4, and a negative or unreadable
    // count gives 0.
    return int(std::clamp<qint64>(list.at(0).toInt(0), 0, list.high()));
}

} // namespace

QString GetField(const QString &text, const QString &separator, int index)
{
    const QStringList fields = fieldsOf(text, separator);
    return index >= 1 && index <= fields.size() ? fields[index - 1] : QString();
}

int CountFields(const QString &text, const QString &separator)
{
    // Checked first because splitting the empty text still yields one empty field.
    return text.isEmpty() ? 0 : int(fieldsOf(text, separator).size());
}

QString SplitFirst(QString &text, const QString &separator)
{
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
    // With no separator found, the whole text is the first field: "a,b" with ";" returns "a,b" and
    // leaves text empty.
    if (at < 0)
        return std::exchange(text, QString());
    const QString first = text.left(at);
    text.remove(0, at + separator.size());
    return first;
}

QString JoinVarList(const QString &prefix, const Variant &list)
{
    const int count = listCount(list);
    QString joined = prefix + listSeparator + QString::number(count) + listSeparator;
    for (int i = 1; i <= count; ++i)
        joined += list.at(i).toString() + listSeparator;
    return joined;
}

} // namespace ravlinc
