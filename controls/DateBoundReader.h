#pragma once
// Reads a date bound typed into a selection panel ("2024/03/05", "03/2024", "113/01/05") as a
// day number for ordering. A bound that cannot be read is 0, earlier than any real date.

#include "SelectPanelTypes.h"

#include <QString>

namespace ravlinc {

class DateBoundReader {
public:
    DateBoundReader(TDateType dateType, QString dateSign);

    qint64 dayNumber(const QString &bound) const;

private:
    QString withDay(const QString &yearMonth) const;

    TDateType m_dateType;
    QString m_sign;
};

} // namespace ravlinc
