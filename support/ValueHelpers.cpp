#include "ValueHelpers.h"

#include "NumberText.h"

#include <QDir>
#include <QFileInfo>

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
    // Absolute, but links are kept as configured.
    const QString path = QDir::toNativeSeparators(QFileInfo(QDir::tempPath()).absoluteFilePath());
    return path.endsWith(QDir::separator()) ? path : path + QDir::separator();
}

} // namespace ravlinc
