/*
 * Turns protocol messages into CBOR maps and back. The factories fill only the fields their op
 * uses. writeMessage announces the map's length from hasId and bodyKeyCount, then writes "op",
 * then "id" when the op has one, then the body keys. encodeFrame writes into a buffer whose 4-byte
 * length prefix is reserved up front and filled in afterwards, so the payload is never copied into
 * a frame. decodeMessage first steps over the payload to refuse one with too many items, then
 * reads the map entries in any order and requires "op".
 */
#include "Message.h"

#include "CborInput.h"
#include "CborOutput.h"
#include "Frame.h"
#include "WireError.h"
#include "VariantReader.h"
#include "VariantWriter.h"

#include <array>
#include <utility>

namespace ravlinc::wire {

namespace {

// One table serves both directions: opOf maps received text to an op, and opName maps an op to its
// text.
const std::array<std::pair<Message::Op, QLatin1StringView>, 6> kOpNames{{
    {Message::Op::Open, QLatin1StringView("open")},
    {Message::Op::Ready, QLatin1StringView("ready")},
    {Message::Op::Call, QLatin1StringView("call")},
    {Message::Op::Rows, QLatin1StringView("rows")},
    {Message::Op::Result, QLatin1StringView("result")},
    {Message::Op::Error, QLatin1StringView("error")},
}};

Message::Op opOf(CborInput &in, const QString &name)
{
    for (const auto &[op, text] : kOpNames) {
        if (name == text)
            return op;
    }
    in.fail(QStringLiteral("unknown message \"%1\"").arg(name));
}

bool hasId(Message::Op op)
{
    // Open and Ready are written without "id"; on reading, an "id" key is still stored for them.
    return op != Message::Op::Open && op != Message::Op::Ready;
}

// Keys besides "op" and "id", so that the map is written with its length.
quint64 bodyKeyCount(Message::Op op)
{
    // Must match the keys writeBody writes for each op, or the map's announced length is wrong:
    // Open, Rows, Result and Error write one key, Call writes two and Ready none.
    switch (op) {
    case Message::Op::Ready:
        return 0;
    case Message::Op::Call:
        return 2;
    default:
        return 1;
    }
}

void writeText(CborOutput &out, QLatin1StringView key, const QString &value)
{
    out.text(key);
    out.text(value);
}

void writeBody(CborOutput &out, const Message &m)
{
    switch (m.op) {
    case Message::Op::Open:
        writeText(out, QLatin1StringView("class"), m.className);
        break;
    case Message::Op::Call:
        writeText(out, QLatin1StringView("method"), m.method);
        out.text(QLatin1StringView("args"));
        out.startArray(quint64(m.args.size()));
        for (const Variant &arg : m.args)
            writeVariant(out, arg);
        break;
    case Message::Op::Rows:
        writeText(out, QLatin1StringView("provider"), m.provider);
        break;
    case Message::Op::Result:
        out.text(QLatin1StringView("value"));
        writeVariant(out, m.value);
        break;
    case Message::Op::Error:
        writeText(out, QLatin1StringView("message"), m.text);
        break;
    case Message::Op::Ready:
        break;
    }
}

VariantList readArgs(CborInput &in)
{
    VariantList args;
    // decodeMessage runs the skipping pass before this, so a payload whose items exceed the limit
    // never reaches this reservation.
    args.reserve(in.announcedCount());
    in.enterArray("args");
    while (in.hasNext())
        args.append(readVariant(in));
    in.leave();
    return args;
}

void readEntry(CborInput &in, const QString &key, Message &m, bool &hasOp)
{
    // Keys may come in any order. A repeated key overwrites the earlier value, and a key that
    // another op uses is stored too, for example "class" on a call.
    if (key == QLatin1StringView("op")) {
        m.op = opOf(in, in.readText("op"));
        hasOp = true;
    } else if (key == QLatin1StringView("id")) {
        m.id = in.readInteger("id");
    } else if (key == QLatin1StringView("class")) {
        m.className = in.readText("class");
    } else if (key == QLatin1StringView("method")) {
        m.method = in.readText("method");
    } else if (key == QLatin1StringView("provider")) {
        m.provider = in.readText("provider");
    } else if (key == QLatin1StringView("args")) {
        m.args = readArgs(in);
    } else if (key == QLatin1StringView("value")) {
        m.value = readVariant(in);
    } else if (key == QLatin1StringView("message")) {
        m.text = in.readText("message");
    } else {
        in.skip();  // later versions may add keys
    }
}

} // namespace

Message Message::open(const QString &className)
{
    Message m;
    m.op = Op::Open;
    m.className = className;
    return m;
}

Message Message::ready()
{
    Message m;
    m.op = Op::Ready;
    return m;
}

Message Message::call(qint64 id, const QString &method, const VariantList &args)
{
    Message m;
    m.op = Op::Call;
    m.id = id;
    m.method = method;
    m.args = args;
    return m;
}

Message Message::rows(qint64 id, const QString &provider)
{
    Message m;
    m.op = Op::Rows;
    m.id = id;
    m.provider = provider;
    return m;
}

Message Message::result(qint64 id, const Variant &value)
{
    Message m;
    m.op = Op::Result;
    m.id = id;
    m.value = value;
    return m;
}

Message Message::error(qint64 id, const QString &text)
{
    Message m;
    m.op = Op::Error;
    m.id = id;
    m.text = text;
    return m;
}

QString opName(Message::Op op)
{
    for (const auto &[candidate, text] : kOpNames) {
        if (candidate == op)
            return text;
    }
    return {};
}

namespace {

void writeMessage(CborOutput &out, const Message &message)
{
    // Example: a call gives 1 + 1 + 2 = 4 keys (op, id, method, args); ready gives 1 + 0 + 0 = 1
    // key.
    out.startMap(1 + (hasId(message.op) ? 1 : 0) + bodyKeyCount(message.op));
    writeText(out, QLatin1StringView("op"), opName(message.op));
    if (hasId(message.op)) {
        out.text(QLatin1StringView("id"));
        out.integer(message.id);
    }
    writeBody(out, message);
}

// A first pass steps over every item without building values: a message of too many items is
// refused at the cost of reading its bytes, not of building millions of values. Whatever else
// is wrong is left to the reading pass, which names it as a message.
void refuseTooManyItems(const QByteArray &payload)
{
    CborInput scan(payload);
    try {
        scan.skip();
    } catch (const WireError &) {
        if (scan.itemsExhausted())
            throw;
    }
}

} // namespace

QByteArray encodeMessage(const Message &message)
{
    CborOutput out;
    writeMessage(out, message);
    return out.take();
}

QByteArray encodeFrame(const Message &message)
{
    CborOutput out(kFrameLengthBytes);
    writeMessage(out, message);
    QByteArray bytes = out.take();
    // take() returns the reserved prefix together with the payload, so the length goes into the
    // first four bytes without copying the payload.
    writeFrameLength(bytes);
    return bytes;
}

Message decodeMessage(const QByteArray &payload)
{
    refuseTooManyItems(payload);
    CborInput in(payload);
    Message m;
    bool hasOp = false;
    in.enterMap("a message");
    while (in.hasNext())
        readEntry(in, in.readText("a message key"), m, hasOp);
    in.leave();
    in.expectEnd();
    // Checked only after the whole map is read, so "op" may be the last key. Fields the op does
    // not use keep their defaults or whatever the payload gave them.
    if (!hasOp)
        in.fail(QStringLiteral("a message without \"op\""));
    return m;
}

} // namespace ravlinc::wire
