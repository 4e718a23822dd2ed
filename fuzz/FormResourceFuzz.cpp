// Form resources are text anyone can edit: the reader must survive any bytes.
#include "platform/forms/FormResource.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const ravlinc::FormResource resource = ravlinc::FormResource::parse(text);
    for (const ravlinc::ResourceProblem &problem : resource.problems)
        if (problem.line < 1)
            __builtin_trap();
    return 0;
}
