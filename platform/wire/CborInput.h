#pragma once
// A checked reader over one CBOR document, straight from its bytes: every read names what it
// expected, containers are entered with a depth bound, and anything malformed, truncated or
// announcing more than its bytes can hold raises WireError. Reading a text costs a look at
// its bytes and one conversion, with no stream machinery per item.

#include "WireLimits.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace ravlinc::wire {

class CborInput {
public:
    // The kinds of item, as a reader of values tells them apart.
    enum class Type { Integer, Bytes, Text, Array, Map, Tag, Simple, Number };

    // Raises WireError once more than `maxItems` items have been read or stepped over.
    explicit CborInput(const QByteArray &bytes, qint64 maxItems = kMaxMessageItems);

    // The kind of the next item of the current container; raises WireError when there is none.
    Type type();

    QString readText(const char *what);
    QByteArray readBytes(const char *what);
    qint64 readInteger(const char *what);
    // An integer or a floating-point number.
    double readNumber(const char *what);
    quint64 readTag();
    // A simple value's number (20 false, 21 true, 22 null, 23 undefined).
    quint64 readSimple(const char *what);

    // How many items the array or map at the reader announces (never more than its bytes can
    // hold): room to reserve without trusting the peer. Zero when not announced.
    qsizetype announcedCount();

    // Enters the array or map at the reader; `what` names it in errors.
    void enterArray(const char *what);
    void enterMap(const char *what);
    bool hasNext();
    void leave();
    // Steps over one whole value of any kind.
    void skip();
    // The document must end here.
    void expectEnd();
    // True once more items were met than allowed.
    bool itemsExhausted() const { return m_itemsLeft < 0; }

    [[noreturn]] void fail(const QString &reason) const;

private:
    enum Major : quint8 { Unsigned = 0, Negative = 1, ByteString = 2, TextString = 3, Array = 4, Map = 5, Tagged = 6, Simple7 = 7 };

    // The head of one item: its major type, its additional information and what that
    // announces (a value, a length, a count, a tag or a simple value), and its own size.
    struct Head {
        Major major;
        quint8 info;
        quint64 argument;
        qsizetype size;
        bool indefinite() const { return info == kIndefinite; }
    };
    // An entered container: the items it still holds, unless it ends with a break; then the
    // items read so far, since a map's break may only follow a whole entry.
    struct Level {
        quint64 left = 0;
        bool indefinite = false;
        bool map = false;
        quint64 taken = 0;
    };

    static constexpr quint8 kIndefinite = 31;

    qsizetype bytesLeft() const { return m_size - m_pos; }
    Head headAt(qsizetype pos, const char *what) const;
    // The head of the next item of the current container, read or only looked at.
    Head peek(const char *what);
    void consume(const Head &head);
    Head take(const char *what);
    Head takeOf(Major major, const char *kind, const char *what);
    // A string's bytes: a view into the document, or into `joined` for a chunked one. With
    // `wholeCharacters` each chunk must be UTF-8 of its own: a character is never split
    // across chunks (RFC 8949 3.2.3).
    QByteArrayView stringBytes(const Head &head, QByteArray &joined, const char *what, bool wholeCharacters = false);
    void push(const Head &head, const char *what);
    bool atBreak() const;
    void countItem();

    QByteArray m_bytes;
    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    // The head last looked at, and where it starts.
    Head m_peeked{};
    qsizetype m_peekedAt = -1;
    // Level 0 is the document itself: one item.
    std::array<Level, kMaxNestingDepth + 1> m_levels;
    int m_depth = 0;
    const qint64 m_maxItems;
    qint64 m_itemsLeft;
};

} // namespace ravlinc::wire
