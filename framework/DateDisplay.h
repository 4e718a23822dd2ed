#pragma once
// The user's date display form for the condition fields: masks, the blank texts a cleared field
// shows, and the reading of a typed date back into the internal "yyyymmdd" form.
// Date types: 1 y-m-d, 2 m-d-y, 3 d-m-y (four-digit years), 4 and 5 y-m-d with the year counted
// from 1912.

#include <QString>

namespace ravlinc {

class DateDisplay {
public:
    DateDisplay(int dateType, QString separator);

    QString dateMask() const;
    QString yearMonthMask() const;
    QString blankDate() const;
    QString blankYearMonth() const;

    // "yyyymmdd" for a date typed in the display form; the empty text for an empty or blank
    // field and for an unknown date type; the text itself when a piece is not a number.
    QString toYMD(const QString &text) const;
    // "yyyymm" for a year-month typed in the display form, by the same rules.
    QString toYM(const QString &text) const;

private:
    bool monthFirst() const;
    QString yearPart(QChar fill) const;
    QString joined(const QString &year, const QString &part, bool withDay) const;
    // The text read with `withDay` or without: the internal form, or the text itself when a
    // piece is not a number.
    QString toInternal(const QString &text, bool withDay) const;

    int m_type;
    QString m_separator;
};

} // namespace ravlinc
