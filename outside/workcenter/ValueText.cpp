/*
 * Converts a value passed to the windows into Unicode text, decoding a byte text through the code
 * page it carries and converting every other kind through Variant::toString.
 */
#include "ValueText.h"

#include "platform/system/CodePage.h"

namespace ravlinc::workcenter {

QString textOf(const Variant &value)
{
    if (value.type() == Variant::Type::AnsiString)
        return CodePage::toUnicode(value.ansiBytes(), value.codePage());
    return value.toString();
}

} // namespace ravlinc::workcenter
