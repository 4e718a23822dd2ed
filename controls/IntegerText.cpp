/*
 * Parses an optionally signed run of decimal digits into a sign and a magnitude without leading
 * zeros; any other text keeps the empty magnitude, which is zero.
 */
#include "IntegerText.h"

namespace ravlinc {

namespace {

bool allDigits(const QString &text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // An empty text, such as a lone sign, is not a number.
    return !text.isEmpty();
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

IntegerText::IntegerText(const QString &text)
{
    QString digits = text.trimmed();
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative || digits.startsWith(QLatin1Char('+')))
        digits.remove(0, 1);
    if (!allDigits(digits))
        return;
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits.at(zeros) == QLatin1Char('0'))
        ++zeros;
    m_digits = digits.mid(zeros);
    // Minus zero, as in "-000", becomes plain zero, so it equals "0".
    m_negative = negative && !m_digits.isEmpty();
}

int IntegerText::compare(const IntegerText &other) const
{
    if (m_negative != other.m_negative)
        return m_negative ? -1 : 1;
    // A longer magnitude is the larger one, so "120" beats "99" by length alone; equal lengths
    // compare as text, which for plain digits is numeric order.
    const int magnitude = m_digits.size() != other.m_digits.size()
        ? (m_digits.size() < other.m_digits.size() ? -1 : 1)
        : sign(m_digits.compare(other.m_digits));
    return m_negative ? -magnitude : magnitude;
}

} // namespace ravlinc
