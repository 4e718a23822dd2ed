/*
 * Builds the Variant arrays a condition is stored as. A range is the range code followed by its
 * two bounds; a list is the list code followed by one array per row, each row's texts as items.
 */
#include "framework/ConditionValue.h"

namespace ravlinc::ConditionValue {

Variant range(const QString &begin, const QString &end)
{
    return Variant::list({RangeCode, begin, end});
}

Variant list(const QList<QStringList> &rows)
{
    QVector<Variant> items{ListCode};
    for (const QStringList &row : rows)
        items.push_back(Variant::list(QVector<Variant>(row.begin(), row.end())));
    return Variant::list(items);
}

Variant dateRange(const DateDisplay &display, const QString &begin, const QString &end)
{
    QString low = display.toYMD(begin);
    QString high = display.toYMD(end);
    // Bounds are compared only when both were read, so an empty bound stays where it was typed.
    // "20240301" and "20240115" are exchanged.
    if (!low.isEmpty() && !high.isEmpty() && QString::compare(low, high, Qt::CaseInsensitive) > 0)
        std::swap(low, high);
    return range(low, high);
}

bool offersRange(const SelectPanelValue &value)
{
    return value.style == sp_Range || (value.style == sp_UserChoice && value.userChoice);
}

Variant ofPanel(const SelectPanelValue &value)
{
    return offersRange(value) ? range(value.beginText, value.endText) : list(value.rows);
}

} // namespace ravlinc::ConditionValue
