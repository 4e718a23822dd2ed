#pragma once
// Failures of the database engine, of a system call and of file input/output. The exception log
// reports each with its own heading; anything else is reported by its class name.

#include <QList>
#include <QString>

#include <stdexcept>

namespace ravlinc {

// A failure that carries a numeric code from the layer that reported it.
class CodedError : public std::runtime_error {
public:
    CodedError(int code, const QString &message)
        : std::runtime_error(message.toStdString()), m_code(code), m_message(message) {}
    int code() const { return m_code; }
    QString message() const { return m_message; }

private:
    int m_code;
    QString m_message;
};

class SystemApiError : public CodedError {
public:
    using CodedError::CodedError;
};

class InOutError : public CodedError {
public:
    using CodedError::CodedError;
};

struct DatabaseErrorEntry {
    int code = 0;
    QString message;
};

// The database engine reports a stack of errors; the first is the one the caller sees.
class DatabaseEngineError : public std::runtime_error {
public:
    explicit DatabaseEngineError(const QList<DatabaseErrorEntry> &entries)
        : std::runtime_error(entries.isEmpty() ? std::string() : entries.first().message.toStdString()),
          m_entries(entries) {}
    const QList<DatabaseErrorEntry> &entries() const { return m_entries; }

private:
    QList<DatabaseErrorEntry> m_entries;
};

} // namespace ravlinc
