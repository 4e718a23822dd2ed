#include "ConvertModes.h"

#include "Edition.h"

namespace ravlinc {

namespace {

// First matching row wins; nullptr matches any code page.
struct ModeRule {
    const char *first;
    const char *second;
    int mode;
};

constexpr ModeRule kSimplifiedUIModes[] = {  // (UICodePage, SysCodePage)
    {"950", nullptr, 2},
    {"936", "950", 4},
    {nullptr, nullptr, 0},
};
// The traditional build: texts are Big5, so anything but a Big5 interface converts to GB.
constexpr ModeRule kTraditionalUIModes[] = {
    {"950", "936", 3},
    {"950", nullptr, 0},
    {nullptr, nullptr, 1},
};
constexpr ModeRule kDBModes[] = {  // (UICodePage, DBCodePage)
    {"950", "936", 2},
    {"936", "950", 1},
    {nullptr, nullptr, 0},
};

bool matches(const char *pattern, const QString &value)
{
    return !pattern || value == QLatin1String(pattern);
}

template <size_t N>
int firstMatch(const ModeRule (&rules)[N], const QString &first, const QString &second)
{
    for (const ModeRule &r : rules)
        if (matches(r.first, first) && matches(r.second, second))
            return r.mode;
    return 0;
}

} // namespace

int UIConvertModeFor(const QString &uiCodePage, const QString &sysCodePage)
{
    return edition().traditionalUIConvertModes ? firstMatch(kTraditionalUIModes, uiCodePage, sysCodePage)
                                               : firstMatch(kSimplifiedUIModes, uiCodePage, sysCodePage);
}

int DBConvertModeFor(const QString &uiCodePage, const QString &dbCodePage)
{
    return firstMatch(kDBModes, uiCodePage, dbCodePage);
}

} // namespace ravlinc
