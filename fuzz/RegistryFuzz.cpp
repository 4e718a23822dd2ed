// Feeds arbitrary bytes to the .reg reader and queries what it kept.
#include "platform/system/Registry.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ravlinc::Registry reg = ravlinc::Registry::fromBytes(bytes);
    reg.text(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel"), QStringLiteral("ClientPath"));
    (void)reg.warnings();
    return 0;
}
