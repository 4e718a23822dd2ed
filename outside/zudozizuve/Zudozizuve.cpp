/*
 * Implements the exported C functions on top of the two shared ChineseConverter instances. Each
 * call validates its lengths and pointers, converts into a std::string, and copies as much as fits
 * into the caller's buffer while returning the full size, so callers can size a second call.
 * Exceptions never cross the C boundary.
 */
#include "Zudozizuve.h"

#include "ChineseConverter.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace {

// Example: a 10-byte result and a capacity of 4 writes 4 bytes and returns 10; a capacity of 0
// writes nothing and still returns 10.
int deliver(const std::string &result, char *out, int outCapacity)
{
    if (outCapacity < 0 || (outCapacity > 0 && !out))
        return -1;
    std::memcpy(out, result.data(), std::min(result.size(), size_t(outCapacity)));
    return int(result.size());
}

int convertWith(const ChineseConverter &(*which)(), const char *in, int inLength, char *out, int outCapacity)
{
    // A zero length with a null pointer is accepted as empty input.
    if (inLength < 0 || (inLength > 0 && !in))
        return -1;
    // The converter is chosen through a function pointer, so the static for a direction is built
    // only on the first call in that direction; a failure to open a code page, or an allocation
    // failure, becomes -1.
    try {
        return deliver(which().convert(std::string(in, size_t(inLength))), out, outCapacity);
    } catch (const std::exception &) {
        return -1;
    }
}

} // namespace

int GBtoBIG5(const char *in, int inLength, char *out, int outCapacity)
{
    return convertWith(&ChineseConverter::gbToBig5, in, inLength, out, outCapacity);
}

int BIG5toGB(const char *in, int inLength, char *out, int outCapacity)
{
    return convertWith(&ChineseConverter::big5ToGb, in, inLength, out, outCapacity);
}

int GetBIG5Data(char *out, int outCapacity)
{
    // An empty result returns 0 after the same capacity and buffer checks as the conversions.
    return deliver({}, out, outCapacity);
}

int GetGBData(char *out, int outCapacity)
{
    return deliver({}, out, outCapacity);
}

int SaveOrder(const char *, int inLength)
{
    // The input is never read; only a negative length is rejected.
    return inLength < 0 ? -1 : 0;
}
