#pragma once
// The saved value text of a selection panel ("spSaveValue"): the style's name, then fields
// separated by 0x03; list rows each end with 0x04, their columns separated by 0x01.
// Nothing is escaped, so a value whose texts hold a separator is refused rather than stored
// in a form that would restore differently.

#include "SelectPanelValue.h"
#include "SelectPanelValueTarget.h"

namespace ravlinc {

class SelectPanelSaveValue {
public:
    static constexpr QChar ColumnSeparator = QChar(0x01);
    static constexpr QChar FieldSeparator = QChar(0x03);
    static constexpr QChar RowTerminator = QChar(0x04);

    struct Written {
        QString text;
        QString error;  // empty when the value could be written
        bool ok() const { return error.isEmpty(); }
    };

    static Written write(const SelectPanelValue &value);

    // Puts the texts into the children that the stored style names (the target's own style
    // does not change). Answers an empty text, or the error: "parse spSaveValue error" for an
    // unknown style or a list value whose rows could not all be added (the rows added so far stay).
    static QString restore(const QString &text, SelectPanelValueTarget &target);

    static QString parseError();
};

} // namespace ravlinc
