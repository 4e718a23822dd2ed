#pragma once
// Writes CBOR straight into a byte array: every call appends one item head and its content.
// Lengths are always definite and integers take their shortest head, so the bytes are the
// same as Qt's stream writer gives, without its device and per-item buffering.

#include <QByteArray>
#include <QString>

namespace ravlinc::wire {

// Room reserved before writing a message or a value: a job record fits, so the array grows
// at most once or twice for the larger ones.
inline constexpr qsizetype kTypicalEncodedBytes = 512;

class CborOutput {
public:
    explicit CborOutput(QByteArray &bytes) : m_bytes(bytes) {}

    void integer(qint64 value);
    void number(double value);
    void boolean(bool value);
    void null();
    void undefined();
    void text(const QString &value);
    void text(QLatin1StringView value);
    void bytes(const QByteArray &value);
    void tag(quint64 tag);
    void startArray(quint64 count);
    void startMap(quint64 count);

private:
    enum Major : quint8 { Unsigned = 0, Negative = 1, Bytes = 2, Text = 3, Array = 4, Map = 5, Tag = 6 };

    void head(Major major, quint64 argument);
    void raw(const char *data, qsizetype size) { m_bytes.append(data, size); }

    QByteArray &m_bytes;
};

} // namespace ravlinc::wire
