#pragma once
// The edit mask language: "body;save-literals;blank", for example "!99/99/99;1;_".
// Body characters: L l (letter), A a (letter or digit), C c (any character), 0 9 (digit), # (digit
// or sign): upper case required, lower case optional ('0' required, '9' and '#' optional).
// '>' upper-cases what follows, '<' lower-cases, "<>" stops converting, '\' makes the next
// character literal, '_' is a literal space, '/' and ':' are the date and time separators, '!'
// is accepted, and anything else is a literal.

#include <QString>
#include <QVector>

namespace ravlinc {

class EditMask {
public:
    EditMask() = default;
    explicit EditMask(const QString &mask);

    bool isEmpty() const { return m_positions.isEmpty(); }
    bool saveLiterals() const { return m_saveLiterals; }
    QChar blank() const { return m_blank; }
    int length() const { return int(m_positions.size()); }

    bool isLiteral(int pos) const;
    // The character to store at pos for the typed c, or nothing when pos does not accept c.
    QChar accept(int pos, QChar c) const;
    // The first input position at or after pos (length() when none), and at or before pos (-1).
    int nextInput(int pos) const;
    int previousInput(int pos) const;

    // What the edit shows with no input: literals and blanks.
    QString emptyEditText() const;
    // What the edit shows for a Text value (with or without literals, as the mask saves them).
    QString editTextFor(const QString &text) const;
    // The Text of what the edit shows: blanks become spaces; literals are kept when the mask saves them.
    QString textOf(const QString &editText) const;

private:
    enum class Accepts { Literal, Letter, AlphaNumeric, Any, Digit, DigitOrSign };
    enum class Case { Keep, Upper, Lower };
    struct Position {
        Accepts accepts = Accepts::Literal;
        QChar literal;
        Case charCase = Case::Keep;
    };

    void parseBody(QStringView body);

    QVector<Position> m_positions;
    bool m_saveLiterals = true;
    QChar m_blank = QLatin1Char('_');
};

} // namespace ravlinc
