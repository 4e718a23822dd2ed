/*
 * Splits a comma-separated name list and looks a name up in it case-insensitively.
 */
#include "framework/ControlNameList.h"

namespace ravlinc::ControlNameList {

QStringList names(const QString &list)
{
    QStringList found;
    for (const QString &entry : list.split(u','))
        if (const QString name = entry.trimmed(); !name.isEmpty())
            found << name;
    return found;
}

bool contains(const QString &list, const QString &name)
{
    // An empty name is refused before the list is split.
    return !name.isEmpty() && names(list).contains(name, Qt::CaseInsensitive);
}

} // namespace ravlinc::ControlNameList
