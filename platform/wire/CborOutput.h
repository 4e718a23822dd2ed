#pragma once
// Writes CBOR straight into a buffer of its own: every call puts one item head and its content
// at a cursor, and the buffer grows only when it is full. Lengths are always definite and
// integers take their shortest head, so the bytes are the same as Qt's stream writer gives,
// without its device, its per-item buffering or a library call per byte.

#include <QByteArray>
#include <QString>

namespace ravlinc::wire {

// Room made before writing a message or a value: a job record fits, so the buffer grows at
// most once or twice for the larger ones.
inline constexpr qsizetype kTypicalEncodedBytes = 512;

class CborOutput {
public:
    // The first `prefixBytes` are left for the caller to fill in (a frame's length).
    explicit CborOutput(qsizetype prefixBytes = 0);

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

    // Everything written, the prefix included; the writer is empty afterwards.
    QByteArray take();

private:
    enum Major : quint8 { Unsigned = 0, Negative = 1, Bytes = 2, Text = 3, Array = 4, Map = 5, Tag = 6 };

    // `size` bytes at the cursor, to be written by the caller.
    char *room(qsizetype size)
    {
        if (m_end - m_cursor < size)
            grow(size);
        char *at = m_cursor;
        m_cursor += size;
        return at;
    }
    void grow(qsizetype size);
    qsizetype written() const { return m_cursor ? m_cursor - m_bytes.constData() : 0; }
    void raw(const char *data, qsizetype size);
    void head(Major major, quint64 argument);
    template <typename T>
    void leadAndBigEndian(quint8 lead, T value);
    // Writes an ASCII text as it is; false, with nothing written, when it is not ASCII.
    bool asciiText(const QString &value);

    // As long as its capacity: what lies past the cursor is not written yet.
    QByteArray m_bytes;
    char *m_cursor = nullptr;
    char *m_end = nullptr;
};

} // namespace ravlinc::wire
