#include "ValueHelpers.h"

#include "NumberText.h"

#include "platform/system/SystemFacts.h"

namespace ravlinc {

Variant IIfVar(bool condition, const Variant &whenTrue, const Variant &whenFalse)
{
    return condition ? whenTrue : whenFalse;
}

bool VarIsBlank(const Variant &value)
{
    return value.isBlank();
}

double StrToFloatDef(const QString &text, double fallback)
{
    return parseDecimal(text).value_or(fallback);
}

bool IsLocalHost(const QString &address)
{
    return address == u"127.0.0.1";
}

QString GetLongTempPath()
{
    // Qt already expands Windows short names in the temporary directory.
    return SystemFacts::tempDirectory();
}

} // namespace ravlinc
