#pragma once
// A checked reader over one CBOR document: every read names what it expected, containers
// are entered with a depth bound, and anything malformed raises WireError.

#include <QByteArray>
#include <QCborStreamReader>
#include <QString>

namespace ravlinc::wire {

class CborInput {
public:
    explicit CborInput(const QByteArray &bytes);

    QCborStreamReader &reader() { return m_reader; }
    QCborStreamReader::Type type() const { return m_reader.type(); }

    QString readText(const char *what);
    QByteArray readBytes(const char *what);
    qint64 readInteger(const char *what);
    // An integer or a floating-point number.
    double readNumber(const char *what);
    quint64 readTag();

    // How many items the array or map at the reader announces, at most as many as the bytes
    // left could hold: room to reserve without trusting the peer. Zero when not announced.
    qsizetype announcedCount() const;

    // Enters the array or map at the reader; `what` names it in errors.
    void enterArray(const char *what);
    void enterMap(const char *what);
    bool hasNext() const { return m_reader.hasNext(); }
    void leave();
    // Steps over one whole value of any kind.
    void skip();
    // The document must end here.
    void expectEnd();

    [[noreturn]] void fail(const QString &reason) const;

private:
    void enter(bool isExpected, const char *what);
    void checkStatus(const char *what);

    QCborStreamReader m_reader;
    qint64 m_size = 0;
    int m_depth = 0;
};

} // namespace ravlinc::wire
