#pragma once
// What a selection panel holds, as its saved value text records it.

#include "SelectPanelTypes.h"

#include <QList>
#include <QStringList>

namespace ravlinc {

struct SelectPanelValue {
    TSelectStyle style = sp_Range;
    bool userChoice = true;      // sp_UserChoice: range (true) or list (false)
    QString beginText;
    QString endText;
    QList<QStringList> rows;     // each row: caption, then its further columns
};

} // namespace ravlinc
