#pragma once
// Names found without regard to case. The lower-case form of a name is the key under which
// members, events and classes are kept. Names are ASCII almost always: those are lowered into a
// buffer of the key's own, so that a lookup allocates nothing.

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace ravlinc {

class LowerCaseKey {
public:
    explicit LowerCaseKey(QStringView name);
    LowerCaseKey(const LowerCaseKey &) = delete;
    LowerCaseKey &operator=(const LowerCaseKey &) = delete;

    // Valid while the key lives: for looking up.
    const QString &text() const { return m_text; }
    // A copy of its own: for storing.
    QString owned() const { return QString(m_text.constData(), m_text.size()); }

private:
    QVarLengthArray<QChar, 64> m_chars;
    QString m_text;
};

// Case-blind equality of two names. Folding case keeps the length, and most names differ in
// length from the one asked for: those are told apart without comparing.
inline bool sameNameIgnoringCase(QStringView name, QStringView other)
{
    return name.size() == other.size() && name.compare(other, Qt::CaseInsensitive) == 0;
}

} // namespace ravlinc
