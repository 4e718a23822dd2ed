#pragma once
// A whole number typed as text, of any length, compared by value without overflow:
// "12345678901" is greater than "9". A text that is not a whole number reads as 0.

#include <QString>

namespace ravlinc {

class IntegerText {
public:
    explicit IntegerText(const QString &text);

    // <0, 0 or >0 as this number is smaller than, equal to or greater than `other`.
    int compare(const IntegerText &other) const;

private:
    bool m_negative = false;
    QString m_digits;  // without leading zeros; empty for zero
};

} // namespace ravlinc
