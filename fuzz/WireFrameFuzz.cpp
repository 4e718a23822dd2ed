// The application server's frame decoder and message reader on arbitrary bytes: frames are
// cut from the stream in pieces of fuzzer-chosen sizes, and each payload is read as a message.
// Anything may be refused with WireError; nothing may crash, hang or allocate without bound.
#include "platform/wire/Frame.h"
#include "platform/wire/Message.h"
#include "platform/wire/WireError.h"

#include <cstddef>
#include <cstdint>

using namespace ravlinc::wire;

namespace {

// A message that was read must also be writable, and what is written must read back.
void roundTrip(const Message &message)
{
    const Message again = decodeMessage(encodeMessage(message));
    if (again.op != message.op || again.id != message.id || again.args.size() != message.args.size())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses how the stream is split, as a socket delivers it.
    const size_t piece = size_t(data[0]) + 1;
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    FrameDecoder decoder(1 << 20);
    try {
        for (qsizetype at = 0; at < stream.size(); at += qsizetype(piece)) {
            decoder.append(stream.mid(at, qsizetype(piece)));
            while (const auto payload = decoder.next()) {
                try {
                    roundTrip(decodeMessage(*payload));
                } catch (const WireError &) {
                }
            }
        }
    } catch (const WireError &) {
        // an oversized frame ends the stream
    }
    return 0;
}
