/*
 * Parses integers and finite decimals with std::from_chars, after trimming and skipping one
 * optional leading plus.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>

namespace ravlinc {

namespace {

// std::from_chars knows no locale and reports overflow; it only refuses a leading "+".
template <typename Number>
std::optional<Number> parseAscii(const QString &text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const char *begin = bytes.constData();
    const char *end = begin + bytes.size();
    // A plus is skipped only when something other than a minus follows: "+5" reads 5, while "+"
    // and "+-5" fail.
    if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-')
        ++begin;
    Number value{};
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text must be consumed: "12abc" fails, and so does "1.5" read as an integer.
    if (begin == end || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> parseInteger(const QString &text)
{
    return parseAscii<int>(text);
}

std::optional<double> parseDecimal(const QString &text)
{
    const std::optional<double> value = parseAscii<double>(text);
    // from_chars accepts inf and nan for doubles; this rejects them.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace ravlinc
