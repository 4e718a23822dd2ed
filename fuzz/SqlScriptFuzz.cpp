// The demo company's SQL script is split into statements before it runs: any text must split
// without crashing, into trimmed, non-empty statements that are no longer than the script.
#include "outside/demo/SqlScript.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString script = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    qsizetype total = 0;
    for (const QString &statement : ravlinc::demo::sqlStatements(script)) {
        if (statement.isEmpty() || statement != statement.trimmed())
            __builtin_trap();
        total += statement.size();
    }
    if (total > script.size())
        __builtin_trap();
    return 0;
}
