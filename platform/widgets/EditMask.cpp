/*
 * Parses a mask string into one position per shown character and converts between what the edit
 * shows and the Text value. The constructor splits off the save-literals flag and the blank
 * character and passes the body to parseBody. accept checks a typed character against one
 * position, nextInput and previousInput skip literals, and editTextFor and textOf translate each
 * way using m_saveLiterals and m_blank.
 */
#include "platform/widgets/EditMask.h"

#include "platform/widgets/PlatformSettings.h"

namespace ravlinc {

EditMask::EditMask(const QString &mask)
{
    // The body ends at the first ';' that no '\' escapes.
    qsizetype end = 0;
    while (end < mask.size() && mask[end] != QLatin1Char(';'))
        end += mask[end] == QLatin1Char('\\') ? 2 : 1;
    // A trailing '\' can carry end one past the string, so it is clamped.
    end = qMin(end, mask.size());
    // For "!99/99/99;1;_" the fields are "1" and "_"; with no ';' the remainder is empty and split
    // gives one empty field.
    const QStringList fields = mask.mid(end + 1).split(QLatin1Char(';'));
    if (end < mask.size())
        m_saveLiterals = fields.value(0) != QLatin1String("0");
    if (fields.size() > 1 && !fields[1].isEmpty())
        m_blank = fields[1].at(0);
    parseBody(QStringView(mask).left(end));
}

void EditMask::parseBody(QStringView body)
{
    // A case directive applies to every later position until the next directive.
    Case charCase = Case::Keep;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        Position p;
        p.charCase = charCase;
        switch (c.unicode()) {
        // '!' is accepted but changes no position.
        case '!': continue;
        case '>': charCase = Case::Upper; continue;
        case '<':
            // "<>" returns to keeping case, while a lone '<' lower-cases.
            if (i + 1 < body.size() && body[i + 1] == QLatin1Char('>')) {
                ++i;
                charCase = Case::Keep;
            } else {
                charCase = Case::Lower;
            }
            continue;
        case '\\':
            // A '\' at the very end stops parsing without adding a position.
            if (++i >= body.size())
                return;
            p.literal = body[i];
            break;
        case 'L': case 'l': p.accepts = Accepts::Letter; break;
        case 'A': case 'a': p.accepts = Accepts::AlphaNumeric; break;
        case 'C': case 'c': p.accepts = Accepts::Any; break;
        case '0': case '9': p.accepts = Accepts::Digit; break;
        case '#': p.accepts = Accepts::DigitOrSign; break;
        case '_': p.literal = QLatin1Char(' '); break;
        case '/': p.literal = PlatformSettings::dateSeparator(); break;
        case ':': p.literal = PlatformSettings::timeSeparator(); break;
        default: p.literal = c;
        }
        m_positions << p;
    }
}

bool EditMask::isLiteral(int pos) const
{
    // Out-of-range positions count as literal, so accept rejects them and the input searches stop
    // at the ends.
    return pos < 0 || pos >= length() || m_positions[pos].accepts == Accepts::Literal;
}

QChar EditMask::accept(int pos, QChar c) const
{
    if (isLiteral(pos))
        return {};
    const Position &p = m_positions[pos];
    bool ok = false;
    switch (p.accepts) {
    case Accepts::Letter: ok = c.isLetter(); break;
    case Accepts::AlphaNumeric: ok = c.isLetterOrNumber(); break;
    case Accepts::Any: ok = c.isPrint(); break;
    case Accepts::Digit: ok = c.isDigit(); break;
    case Accepts::DigitOrSign: ok = c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-'); break;
    case Accepts::Literal: break;
    }
    if (!ok)
        return {};
    // Case follows the directive in force when the position was parsed; under '>' a typed 'a' is
    // stored as 'A'.
    return p.charCase == Case::Upper ? c.toUpper() : p.charCase == Case::Lower ? c.toLower() : c;
}

int EditMask::nextInput(int pos) const
{
    while (pos < length() && isLiteral(pos))
        ++pos;
    // A start past the end gives length().
    return qMin(pos, length());
}

int EditMask::previousInput(int pos) const
{
    // Gives -1 when no input position lies at or before pos.
    while (pos >= 0 && isLiteral(pos))
        --pos;
    return pos;
}

QString EditMask::emptyEditText() const
{
    QString text;
    for (const Position &p : m_positions)
        text += p.accepts == Accepts::Literal ? p.literal : m_blank;
    return text;
}

QString EditMask::editTextFor(const QString &text) const
{
    QString edit = emptyEditText();
    qsizetype from = 0;
    for (int pos = 0; pos < length() && from < text.size(); ++pos) {
        if (isLiteral(pos)) {
            // Saved literals occupy their places in the text.
            if (m_saveLiterals || text[from] == m_positions[pos].literal)
                ++from;
            continue;
        }
        // A character the position rejects is still consumed, and that slot stays blank.
        const QChar c = text[from++];
        const QChar stored = accept(pos, c);
        if (!stored.isNull())
            edit[pos] = stored;
    }
    return edit;
}

QString EditMask::textOf(const QString &editText) const
{
    QString text;
    for (int pos = 0; pos < length(); ++pos) {
        // Positions beyond the end of a shorter edit text are read as blanks.
        const QChar c = pos < editText.size() ? editText[pos] : m_blank;
        if (!isLiteral(pos))
            text += c == m_blank ? QLatin1Char(' ') : c;
        else if (m_saveLiterals)
            text += c;
    }
    return text;
}

} // namespace ravlinc
