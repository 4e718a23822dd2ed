/*
 * Converts text between two Chinese code pages in three stages: ICU decodes the source bytes into
 * code points, OpenCC rewrites the characters, and ICU encodes the result into the target code
 * page. Each converter keeps the target's round-trip set so convert can decide, per character,
 * between the converted form, the source form and "?". ICU converters are opened afresh on every
 * decode and encode, so the shared instances hold no per-call conversion state.
 */
#include "ChineseConverter.h"

#include <opencc/opencc.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using ConverterPtr = std::unique_ptr<UConverter, decltype(&ucnv_close)>;

// Throws std::runtime_error when ICU cannot open the named converter; otherwise the unique_ptr
// closes the converter with ucnv_close when it leaves scope.
ConverterPtr openConverter(const char *name)
{
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr cnv(ucnv_open(name, &status), &ucnv_close);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot open code page ") + name);
    return cnv;
}

// Code points above 0xFFFF become surrogate pairs, so U+20000 is written as 0xD840 0xDC00; the
// reserve is only a lower bound for text with such characters.
std::u16string toUtf16(const std::u32string &text)
{
    std::u16string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0xFFFF) {
            out.push_back(char16_t(U16_LEAD(c)));
            out.push_back(char16_t(U16_TRAIL(c)));
        } else {
            out.push_back(char16_t(c));
        }
    }
    return out;
}

// U16_NEXT joins each surrogate pair into one code point and advances i by one or two units.
std::u32string toUtf32(const char16_t *s, size_t length)
{
    std::u32string out;
    out.reserve(length);
    for (size_t i = 0; i < length;) {
        UChar32 c;
        U16_NEXT(s, i, length, c);
        out.push_back(char32_t(c));
    }
    return out;
}

std::string toUtf8(const std::u32string &text)
{
    const std::u16string u16 = toUtf16(text);
    // Three bytes per UTF-16 unit is always enough: a BMP character needs at most three UTF-8
    // bytes, and a surrogate pair (two units, room for six) needs four.
    std::string out(u16.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), int32_t(out.size()), &length, reinterpret_cast<const UChar *>(u16.data()),
                       int32_t(u16.size()), 0xFFFD, nullptr, &status);
    // A conversion failure gives an empty string rather than a partial one; bad sequences are
    // replaced with U+FFFD instead of failing.
    out.resize(U_SUCCESS(status) ? size_t(length) : 0);
    return out;
}

std::u32string fromUtf8(const char *s, size_t length)
{
    // UTF-8 never yields more UTF-16 units than it has bytes, since one byte gives one unit and
    // four bytes give two; the extra slot leaves room for a terminator.
    std::vector<UChar> buffer(length + 1);
    int32_t u16Length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(buffer.data(), int32_t(buffer.size()), &u16Length, s, int32_t(length), 0xFFFD, nullptr,
                         &status);
    if (U_FAILURE(status))
        return {};
    return toUtf32(reinterpret_cast<const char16_t *>(buffer.data()), size_t(u16Length));
}

} // namespace

// The target converter is opened only to read its round-trip set and closes when the constructor
// ends; the source code page is not opened until decode.
ChineseConverter::ChineseConverter(const char *sourceCodePage, const char *targetCodePage, const char *config)
    : m_source(sourceCodePage), m_target(targetCodePage)
{
    ConverterPtr target = openConverter(targetCodePage);
    UErrorCode status = U_ZERO_ERROR;
    m_targetSet = uset_openEmpty();
    ucnv_getUnicodeSet(target.get(), m_targetSet, UCNV_ROUNDTRIP_SET, &status);
    // When OpenCC cannot load the configuration, m_opencc stays null and openccConvert passes text
    // through unchanged, so conversion degrades to a pure code-page translation.
    opencc_t od = opencc_open(config);
    if (od != reinterpret_cast<opencc_t>(-1))
        m_opencc = od;
}

ChineseConverter::~ChineseConverter()
{
    if (m_opencc)
        opencc_close(static_cast<opencc_t>(m_opencc));
    uset_close(m_targetSet);
}

const ChineseConverter &ChineseConverter::gbToBig5()
{
    // A function-local static is constructed once, on first use, even when several threads call at
    // the same time; the code-page names are string literals, so the stored pointers stay valid.
    static const ChineseConverter converter("windows-936-2000", "windows-950-2000", "s2tw.json");
    return converter;
}

const ChineseConverter &ChineseConverter::big5ToGb()
{
    static const ChineseConverter converter("windows-950-2000", "windows-936-2000", "tw2s.json");
    return converter;
}

std::u32string ChineseConverter::decode(const std::string &bytes) const
{
    // A fresh converter per call keeps each conversion's ICU state private, which lets one const
    // converter serve concurrent calls.
    ConverterPtr cnv = openConverter(m_source);
    // Leaves room for two UTF-16 units per input byte plus two.
    std::vector<UChar> buffer(bytes.size() * 2 + 2);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(cnv.get(), buffer.data(), int32_t(buffer.size()), bytes.data(),
                                         int32_t(bytes.size()), &status);
    // Any ICU failure yields an empty text, which convert then encodes as an empty result.
    if (U_FAILURE(status))
        return {};
    return toUtf32(reinterpret_cast<const char16_t *>(buffer.data()), size_t(length));
}

std::string ChineseConverter::encode(const std::u32string &text) const
{
    ConverterPtr cnv = openConverter(m_target);
    const std::u16string u16 = toUtf16(text);
    // Four bytes per UTF-16 unit, plus four, leaves room for the longest multibyte sequence the
    // target can produce.
    std::string out(u16.size() * 4 + 4, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(cnv.get(), out.data(), int32_t(out.size()),
                                           reinterpret_cast<const UChar *>(u16.data()), int32_t(u16.size()), &status);
    out.resize(U_SUCCESS(status) ? size_t(length) : 0);
    return out;
}

std::u32string ChineseConverter::openccConvert(const std::u32string &text) const
{
    // An empty text is passed through without calling OpenCC.
    if (!m_opencc || text.empty())
        return text;
    const std::string utf8 = toUtf8(text);
    char *converted = opencc_convert_utf8(static_cast<opencc_t>(m_opencc), utf8.data(), utf8.size());
    if (!converted)
        return text;
    // The string OpenCC returns is copied into code points before being released with
    // opencc_convert_utf8_free, as that library requires.
    std::u32string result = fromUtf8(converted, std::char_traits<char>::length(converted));
    opencc_convert_utf8_free(converted);
    return result;
}

std::string ChineseConverter::convert(const std::string &sourceBytes) const
{
    const std::u32string source = decode(sourceBytes);
    std::u32string converted = openccConvert(source);
    // OpenCC may map a phrase to a different number of characters, so falling back to the source
    // character by index is meaningful only when both lengths match.
    const bool aligned = converted.size() == source.size();
    for (size_t i = 0; i < converted.size(); ++i) {
        // A character the target holds round-trip is kept as converted.
        if (uset_contains(m_targetSet, UChar32(converted[i])))
            continue;
        // Example: source "ABC" converts to "XYZ" where only Y has no target code; if B has one,
        // the result is "XBZ", otherwise "X?Z". If the lengths differ, Y becomes "?" without
        // consulting the source.
        if (aligned && uset_contains(m_targetSet, UChar32(source[i])))
            converted[i] = source[i];
        else
            converted[i] = U'?';
    }
    return encode(converted);
}
