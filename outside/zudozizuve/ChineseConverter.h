#pragma once
// One direction of conversion: decode from the source code page, convert the characters with
// an OpenCC configuration, encode into the target code page keeping what the target can hold.

#include <string>
#include <unicode/uset.h>
#include <unicode/ucnv.h>

struct ChineseConverter {
    // sourceCodePage/targetCodePage are ICU converter names; config an OpenCC configuration file.
    ChineseConverter(const char *sourceCodePage, const char *targetCodePage, const char *config);
    ~ChineseConverter();
    ChineseConverter(const ChineseConverter &) = delete;
    ChineseConverter &operator=(const ChineseConverter &) = delete;

    std::string convert(const std::string &sourceBytes) const;

    // Converters made once per process and shared.
    static const ChineseConverter &gbToBig5();
    static const ChineseConverter &big5ToGb();

private:
    std::u32string decode(const std::string &bytes) const;
    std::string encode(const std::u32string &text) const;
    std::u32string openccConvert(const std::u32string &text) const;

    const char *m_source;
    const char *m_target;
    USet *m_targetSet = nullptr;  // code points the target code page holds round-trip
    void *m_opencc = nullptr;
};
