// The host's --script files are written by hand: any bytes must give steps or a reason, and
// every step read must describe itself.
#include "host/ScriptStep.h"

#include <cstddef>
#include <cstdint>

using ravlinc::host::ScriptStep;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const auto steps = ScriptStep::parseScript(json, &error);
    if (!steps) {
        if (error.isEmpty())
            __builtin_trap();
        return 0;
    }
    for (const ScriptStep &step : *steps)
        if (step.describe().isEmpty())
            __builtin_trap();
    return 0;
}
