// Every payload is read twice, by the wire's own reader and by the plain reader on Qt's
// QCborStreamReader (reference/ReferenceReader.h): both must accept it or both refuse it,
// and read the same message. The payload also travels as a frame, cut in two, and must
// come out of the frame decoder whole.
#include "platform/wire/Frame.h"
#include "platform/wire/Message.h"
#include "platform/wire/WireError.h"
#include "reference/ReferenceReader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace ravlinc;

namespace {

// NaN never equals itself, so two NaNs count as the same number here; any other pair must compare
// equal.
bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool sameValue(const Variant &a, const Variant &b)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case Variant::Type::Double:
    case Variant::Type::DateTime:
        // Both kinds are compared as numbers through dateValue(), so a NaN on both sides matches
        // where plain equality would not.
        return sameNumber(a.dateValue(), b.dateValue());
    case Variant::Type::Array: {
        // Arrays must agree in bounds and item count, then item by item, recursively, so NaNs
        // nested inside still match.
        if (a.bounds() != b.bounds() || a.items().size() != b.items().size())
            return false;
        for (qsizetype i = 0; i < a.items().size(); ++i)
            if (!sameValue(a.items().at(i), b.items().at(i)))
                return false;
        return true;
    }
    default:
        // Every other type falls back to Variant's own equality.
        return a == b;
    }
}

bool sameArgs(const VariantList &a, const VariantList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameValue(a.at(i), b.at(i)))
            return false;
    return true;
}

bool sameMessage(const wire::Message &a, const wire::Message &b)
{
    // Every field of the message is compared; args and value go through the NaN-aware helpers.
    return a.op == b.op && a.id == b.id && a.className == b.className && a.method == b.method
        && a.provider == b.provider && a.text == b.text && sameArgs(a.args, b.args) && sameValue(a.value, b.value);
}

// Turns the wire reader's WireError into no message, keeping its text in reason for the report;
// other exceptions are not caught.
std::optional<wire::Message> wireDecode(const QByteArray &payload, QString *reason)
{
    try {
        return wire::decodeMessage(payload);
    } catch (const wire::WireError &e) {
        *reason = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

[[noreturn]] void disagree(const char *what, const QString &reason)
{
    std::fprintf(stderr, "readers disagree: %s %s\n", what, qPrintable(reason));
    // Aborting, rather than returning, makes the fuzzer record this input as a crash.
    std::abort();
}

// A frame fed in two halves must come out only once it is whole, and come out unchanged.
void checkFrame(const QByteArray &payload)
{
    const QByteArray bytes = wire::frame(payload);
    wire::FrameDecoder decoder;
    // With an odd frame length the first half is one byte shorter: a 9-byte frame is fed as 4
    // bytes, then 5.
    decoder.append(QByteArrayView(bytes).first(bytes.size() / 2));
    if (decoder.next())
        disagree("the frame decoder handed out half a frame", {});
    decoder.append(QByteArrayView(bytes).sliced(bytes.size() / 2));
    const std::optional<QByteArray> out = decoder.next();
    // The whole frame must give back exactly the payload and leave nothing buffered in the
    // decoder.
    if (!out || *out != payload || decoder.buffered() != 0)
        disagree("the frame decoder did not give the payload back", {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray payload(reinterpret_cast<const char *>(data), qsizetype(size));
    // Framing is checked for every input, whether or not the payload reads as a message.
    checkFrame(payload);
    QString reason;
    const std::optional<wire::Message> fast = wireDecode(payload, &reason);
    // The reference reader reports no reason, only whether it accepts.
    const std::optional<wire::Message> reference = fuzz::ReferenceReader::decode(payload);
    if (fast && !reference)
        disagree("the wire reader accepts what the reference refuses", {});
    if (!fast && reference)
        disagree("the wire reader refuses what the reference accepts:", reason);
    // After the two checks above, fast being set means reference is set too, so both messages
    // exist here.
    if (fast && !sameMessage(*fast, *reference))
        disagree("the readers read different messages:", fast->value.debugText() + QStringLiteral(" / ") + reference->value.debugText());
    return 0;
}
