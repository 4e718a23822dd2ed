#include "FontPolicy.h"

#include "platform/widgets/Font.h"
#include "support/Edition.h"

namespace ravlinc {

namespace {

constexpr int kGB2312Charset = 134;
constexpr int kChineseBig5Charset = 136;

// First matching row wins; a null system code page matches any, a null name keeps the face.
struct FontRule {
    int mode;
    const char *sysCodePage;
    const char *name;
    int charset;
};

constexpr FontRule kSimplifiedRules[] = {
    {0, nullptr, "SimSun", kGB2312Charset},
    {1, nullptr, "SimSun", kGB2312Charset},
    {2, nullptr, "SimSun", kChineseBig5Charset},
    {3, nullptr, "SimSun", kChineseBig5Charset},
    {4, nullptr, "SimSun", kGB2312Charset},
};

// The traditional build names its faces by the system's code page (a Big5 system knows the
// Chinese names of the Big5 faces, a GB system the English ones).
constexpr FontRule kTraditionalRules[] = {
    {0, "950", "細明體", kChineseBig5Charset},
    {0, nullptr, "MingLiU", kChineseBig5Charset},
    {1, "950", "SimSun", kGB2312Charset},
    {1, "936", "宋体", kGB2312Charset},
    {1, nullptr, nullptr, kGB2312Charset},
    {2, "950", "細明體", kChineseBig5Charset},
    {2, "936", "MingLiU", kChineseBig5Charset},
    {2, nullptr, nullptr, kChineseBig5Charset},
    {3, "936", "MingLiU", kChineseBig5Charset},
    {3, nullptr, nullptr, kChineseBig5Charset},
};

template <size_t N>
std::optional<FontChoice> firstMatch(const FontRule (&rules)[N], int mode, const QString &sysCodePage)
{
    for (const FontRule &r : rules)
        if (r.mode == mode && (!r.sysCodePage || sysCodePage == QLatin1String(r.sysCodePage)))
            return FontChoice{r.name ? QString::fromUtf8(r.name) : QString(), r.charset};
    return std::nullopt;
}

} // namespace

std::optional<FontChoice> FontPolicyFor(int mode, const QString &sysCodePage)
{
    return edition().traditionalFontPolicy ? firstMatch(kTraditionalRules, mode, sysCodePage)
                                           : firstMatch(kSimplifiedRules, mode, sysCodePage);
}

void ApplyFontPolicy(int mode, const QString &sysCodePage, TFont &font)
{
    const std::optional<FontChoice> choice = FontPolicyFor(mode, sysCodePage);
    if (!choice)
        return;
    // A control whose font changes is laid out again: a font that has the face already keeps it.
    if (!choice->name.isEmpty() && font.Name() != choice->name)
        font.SetName(choice->name);
    font.SetCharset(choice->charset);
}

} // namespace ravlinc
