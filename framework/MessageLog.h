#pragma once
// A window's message log: every reference it raised, and every text it showed or recorded
// (each text once). The report window reads it to explain a failure.

#include <QString>

namespace ravlinc {

class MessageLog {
public:
    const QString &codes() const { return m_codes; }
    const QString &texts() const { return m_texts; }
    bool hasCodes() const { return !m_codes.isEmpty(); }

    void addReference(const QString &reference);
    // Appends the text unless the log already contains it.
    void addText(const QString &text);
    // A free error text: recorded under the reference "E;-1".
    void addError(const QString &text);
    void clear();

private:
    QString m_codes;
    QString m_texts;
};

} // namespace ravlinc
