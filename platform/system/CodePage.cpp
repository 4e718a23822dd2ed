/*
 * Converts between QString and code-page bytes through ICU. A fixed table maps each supported
 * Windows code page to an exact ICU converter name; any other code page uses 1252's converter.
 * converter() opens at most one converter per code page per thread, caches it, and resets it
 * before each use. toUnicode retries once with a larger buffer on overflow. fromUnicode first
 * converts with a stop callback to detect loss, then converts again, substituting "?".
 */
#include "CodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <map>
#include <memory>

namespace ravlinc {

namespace {

struct ConverterName {
    int codePage;
    const char *icuName;
};

// The bare "windows-936" is ambiguous in ICU and "cp950" is another table: name them exactly.
constexpr ConverterName kConverters[] = {
    {936, "windows-936-2000"},
    {950, "windows-950-2000"},
    {437, "ibm-437"},
    {1252, "windows-1252"},
    {1200, "UTF-16LE"},
    {1201, "UTF-16BE"},
    {65001, "UTF-8"},
};

constexpr int kFallbackCodePage = 1252;

const char *icuName(int codePage)
{
    for (const ConverterName &c : kConverters)
        if (c.codePage == codePage)
            return c.icuName;
    return nullptr;
}

struct ConverterCloser {
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// ICU converters hold state: one per code page and thread, reset before each use.
UConverter *converter(int codePage)
{
    // Per thread, so no locking is needed; ConverterCloser closes them when the thread ends.
    thread_local std::map<int, ConverterPtr> open;
    const char *name = icuName(codePage);
    if (!name)
        return converter(kFallbackCodePage);
    ConverterPtr &slot = open[codePage];
    if (!slot) {
        // A failed open leaves the slot null, so the next call tries to open again.
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(ucnv_open(name, &status));
        if (U_FAILURE(status))
            slot.reset();
        else
            ucnv_setSubstChars(slot.get(), "?", 1, &status);
    }
    // Clears any state left by an earlier, possibly interrupted, conversion.
    if (slot)
        ucnv_reset(slot.get());
    return slot.get();
}

const UChar *utf16(const QString &text)
{
    // QString stores UTF-16 units with the same layout as UChar.
    return reinterpret_cast<const UChar *>(text.utf16());
}

} // namespace

bool CodePage::isSupported(int codePage)
{
    return icuName(codePage) != nullptr;
}

QString CodePage::toUnicode(const QByteArray &bytes, int codePage)
{
    UConverter *conv = converter(codePage);
    // A missing converter and empty input both give an empty string.
    if (!conv || bytes.isEmpty())
        return {};
    // Every byte gives at most one UTF-16 unit (two for a four-byte sequence of UTF-8/16).
    QString out(bytes.size() + 1, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    int32_t n = ucnv_toUChars(conv, reinterpret_cast<UChar *>(out.data()), int32_t(out.size()),
                              bytes.constData(), int32_t(bytes.size()), &status);
    // On overflow `n` is the length needed; one more unit is allotted and the conversion repeats.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(n + 1);
        status = U_ZERO_ERROR;
        n = ucnv_toUChars(conv, reinterpret_cast<UChar *>(out.data()), int32_t(out.size()),
                          bytes.constData(), int32_t(bytes.size()), &status);
    }
    if (U_FAILURE(status))
        return {};
    // Drops the spare unit(s) beyond what was written.
    out.truncate(n);
    return out;
}

QByteArray CodePage::fromUnicode(const QString &text, int codePage, bool *lossless)
{
    // Stays true for empty text and when conversion fails outright.
    if (lossless)
        *lossless = true;
    UConverter *conv = converter(codePage);
    if (!conv || text.isEmpty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // First pass stops at a character the code page lacks, so that a loss is noticed.
    ucnv_setFromUCallBack(conv, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    // Four bytes per UTF-16 unit plus four: 10 units gives 44 bytes.
    const int32_t capacity = int32_t(text.size()) * 4 + 4;
    QByteArray out(capacity, Qt::Uninitialized);
    int32_t n = ucnv_fromUChars(conv, out.data(), capacity, utf16(text), int32_t(text.size()), &status);
    if (status == U_INVALID_CHAR_FOUND || status == U_ILLEGAL_CHAR_FOUND) {
        if (lossless)
            *lossless = false;
        status = U_ZERO_ERROR;
        // The stopped pass leaves partial state, so the converter is reset before converting again
        // with "?" substitution.
        ucnv_reset(conv);
        ucnv_setFromUCallBack(conv, UCNV_FROM_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &status);
        n = ucnv_fromUChars(conv, out.data(), capacity, utf16(text), int32_t(text.size()), &status);
    }
    // Any other error gives empty bytes, with `lossless` as already set.
    if (U_FAILURE(status))
        return {};
    out.truncate(n);
    return out;
}

bool CodePage::isValidUtf8(const QByteArray &bytes)
{
    // Measuring alone checks every sequence.
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, bytes.constData(), int32_t(bytes.size()), &status);
    // With no destination a well-formed input reports overflow, or success when empty, while a
    // malformed sequence reports an error, so empty bytes count as valid.
    return status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status);
}

} // namespace ravlinc
