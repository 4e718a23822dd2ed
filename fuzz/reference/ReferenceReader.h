#pragma once
// A second reader of wire messages, on Qt's QCborStreamReader, written plainly after
// docs/protocol.md: the differential fuzz target holds the fast reader of platform/wire to it.
// It reads the same shapes with the same bounds (nesting depth, value forms), so that any
// disagreement is a fault of one of the two.

#include "platform/wire/Message.h"

#include <QCborStreamReader>

#include <optional>

namespace ravlinc::fuzz {

class ReferenceReader {
public:
    // The message, or nothing when the payload is not one.
    static std::optional<wire::Message> decode(const QByteArray &payload);

private:
    explicit ReferenceReader(const QByteArray &payload);

    wire::Message readMessage();
    void readEntry(const QString &key, wire::Message &message, bool &hasOp);
    Variant readValue();
    Variant readTagged();
    Variant readSimple();
    Variant readCodePageText();
    Variant readBoundedArray();
    Variant readTextDateTime();
    QVector<ArrayBound> readBounds();
    ArrayBound readBound();
    QVector<Variant> readItems();
    qint64 readInteger();
    double readNumber();
    QString readText();
    QByteArray readBytes();
    // The bytes of a text or byte string, chunk by chunk; a text's chunks are each UTF-8.
    QByteArray readStringBytes(bool text);
    void skipValue();

    void enterArray();
    void enterMap();
    void enterContainer();
    // Leaves the container after skipping what was not read.
    void leaveContainer();
    // Leaves a container that must hold nothing more.
    void leaveExactContainer();
    // Reads past a value of a fixed size; refuses what the stream cannot give.
    void next();
    void check();

    QCborStreamReader m_reader;
    qsizetype m_size;
    int m_depth = 0;
};

} // namespace ravlinc::fuzz
