/*
 * Reads the ItemIndex property by name before the general read and writes the saved value back
 * after it.
 */
#include "i18n/LangComboBoxRead.h"

#include "platform/widgets/Component.h"
#include "platform/widgets/PropertyAccess.h"

namespace ravlinc {

void TCustomComboBoxRead::ReadAll()
{
    const qint64 index = GetOrdPropByName(GetComponent(), QStringLiteral("ItemIndex"));
    TComponentRead::ReadAll();
    SetOrdPropByName(GetComponent(), QStringLiteral("ItemIndex"), index);
}

} // namespace ravlinc
