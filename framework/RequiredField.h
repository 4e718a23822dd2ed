#pragma once
// One entry of a window's required-field list, "name[;flag[;part]]": a flag of "N" or a number
// marks the field without testing it; the part picks what of a selection panel is marked
// (0 all, 1 begin edit, 2 end edit, 3 list).

#include <QList>
#include <QString>

namespace ravlinc {

struct RequiredField {
    enum Part { WholePanel = 0, BeginEdit = 1, EndEdit = 2, List = 3 };

    QString name;
    bool tested = true;
    Part part = WholePanel;

    static RequiredField parse(const QString &entry);
    // The entries of a comma-separated list; empty entries are left out.
    static QList<RequiredField> parseList(const QString &list);
};

} // namespace ravlinc
