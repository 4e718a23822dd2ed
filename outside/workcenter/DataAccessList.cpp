#include "DataAccessList.h"

#include <QStringList>

namespace ravlinc::workcenter {

DataAccessList::DataAccessList(const QString &text)
{
    const QStringList pieces = text.split(QChar(0x03));
    // pieces: kind, count, keys...; the count bounds the keys read.
    const int count = pieces.value(1).trimmed().toInt();
    for (int i = 0; i < count && 2 + i < pieces.size(); ++i) {
        const QString key = pieces.at(2 + i).trimmed();
        if (!key.isEmpty())
            m_keys.insert(key.toUpper());
    }
}

bool DataAccessList::allows(const QString &key) const
{
    return !restricts() || m_keys.contains(key.trimmed().toUpper());
}

} // namespace ravlinc::workcenter
