#pragma once
// One message of the wire protocol (docs/protocol.md): a CBOR map with the text key "op"
// and the keys that kind of message uses.

#include <ravlinc/Variant.h>

#include <QByteArray>
#include <QString>

namespace ravlinc::wire {

struct Message {
    enum class Op { Open, Ready, Call, Rows, Result, Error };

    Op op = Op::Error;
    qint64 id = 0;           // call, rows, result, error: pairs an answer with its request
    QString className;       // open
    QString method;          // call
    QString provider;        // rows
    VariantList args;        // call
    Variant value;           // result
    QString text;            // error

    static Message open(const QString &className);
    static Message ready();
    static Message call(qint64 id, const QString &method, const VariantList &args);
    static Message rows(qint64 id, const QString &provider);
    static Message result(qint64 id, const Variant &value);
    static Message error(qint64 id, const QString &text);
};

// The CBOR payload of a message. Raises WireError for a value that cannot travel.
QByteArray encodeMessage(const Message &message);
// The message as one frame (Frame.h), its length and payload written at once.
QByteArray encodeFrame(const Message &message);
// Raises WireError naming what is wrong with the payload.
Message decodeMessage(const QByteArray &payload);

QString opName(Message::Op op);

} // namespace ravlinc::wire
