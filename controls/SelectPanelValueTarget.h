#pragma once
// The parts of a selection panel that restoring a saved value writes into.

#include <QStringList>

namespace ravlinc {

class SelectPanelValueTarget {
public:
    virtual ~SelectPanelValueTarget() = default;
    virtual void setBeginText(const QString &text) = 0;
    virtual void setEndText(const QString &text) = 0;
    virtual void setUserChoice(bool rangeChosen) = 0;
    virtual void clearRows() = 0;
    // false when the row could not be added; the rows added before stay.
    virtual bool addRow(const QStringList &values) = 0;
};

} // namespace ravlinc
