#include "plugin/ModulePath.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace ravlinc {

QString ownModulePath()
{
    // Any address inside this module names it; the path is read whole, never cut to a buffer.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void *>(&ownModulePath), &info) || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

} // namespace ravlinc
