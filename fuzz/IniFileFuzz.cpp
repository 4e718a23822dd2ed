// Feeds arbitrary bytes to the profile reader, in each system code page it decodes with.
#include "platform/system/IniFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (int codePage : {936, 950, 1252}) {
        const ravlinc::IniFile ini = ravlinc::IniFile::fromBytes(bytes, codePage);
        for (const QString &section : ini.sections())
            for (const ravlinc::IniEntry &entry : ini.sectionEntries(section))
                (void)ini.readInteger(section, entry.key, 0);
    }
    return 0;
}
