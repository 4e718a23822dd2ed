/*
 * Registers TXqDBEdit with one published property, DataField, on top of the properties TXqEdit
 * already publishes.
 */
#include "controls/XqDBEdit.h"

namespace ravlinc {

const ClassInfo &TXqDBEdit::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TXqDBEdit"), &TXqEdit::staticClassInfo(),
        {prop::string(QStringLiteral("DataField"), &TXqDBEdit::DataField, &TXqDBEdit::SetDataField)});
    return info;
}

} // namespace ravlinc
