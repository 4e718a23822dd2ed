/*
 * Builds masks and blank texts from the date type's layout and separator, and reads a typed date
 * back by splitting it in the layout's order. Each method looks the layout up again. An unknown
 * type gives a zero-width year part and a year-first order, and makes reading return the empty
 * text.
 */
#include "framework/DateDisplay.h"

#include "support/DateTypeLayout.h"
#include "support/FieldList.h"
#include "support/NumberText.h"

#include <algorithm>
#include <array>

namespace ravlinc {

namespace {

// Appended to masks but not to blank texts.
constexpr QLatin1StringView maskTail(";1; ");

// Years counted from 1912 have needed three digits since 2011: masks and blank texts make room
// for three even where a date is written with two.
constexpr int kLeastShownYearDigits = 3;

int pieceNumber(const QString &piece)
{
    return parseInteger(piece).value_or(-1);
}

} // namespace

DateDisplay::DateDisplay(int dateType, QString separator) : m_type(dateType), m_separator(std::move(separator)) {}

bool DateDisplay::monthFirst() const
{
    const DateTypeLayout *layout = dateTypeLayout(m_type);
    // Month-first here just means year-last. The month and day parts have the same width, so their
    // mutual order does not change masks or blanks.
    return layout && layout->order.front() != DatePart::Year;
}

QString DateDisplay::yearPart(QChar fill) const
{
    const DateTypeLayout *layout = dateTypeLayout(m_type);
    // A two-digit year layout still gets three places: with separator "/", date type 4 gives
    // "999/99/99" before the tail.
    return QString(layout ? std::max(layout->yearDigits, kLeastShownYearDigits) : 0, fill);
}

QString DateDisplay::joined(const QString &year, const QString &part, bool withDay) const
{
    const QString parts = withDay ? part + m_separator + part : part;
    return monthFirst() ? parts + m_separator + year : year + m_separator + parts;
}

QString DateDisplay::dateMask() const
{
    return joined(yearPart(u'9'), QStringLiteral("99"), true) + maskTail;
}

QString DateDisplay::yearMonthMask() const
{
    return joined(yearPart(u'9'), QStringLiteral("99"), false) + maskTail;
}

QString DateDisplay::blankDate() const
{
    return joined(yearPart(u' '), QStringLiteral("  "), true);
}

QString DateDisplay::blankYearMonth() const
{
    return joined(yearPart(u' '), QStringLiteral("  "), false);
}

QString DateDisplay::toYMD(const QString &text) const
{
    return toInternal(text, true);
}

QString DateDisplay::toYM(const QString &text) const
{
    return toInternal(text, false);
}

QString DateDisplay::toInternal(const QString &text, bool withDay) const
{
    const QString trimmed = text.trimmed();
    const QString blank = withDay ? blankDate() : blankYearMonth();
    if (trimmed.isEmpty() || trimmed == blank.trimmed())
        return {};
    const DateTypeLayout *layout = dateTypeLayout(m_type);
    if (!layout)
        return {};
    std::array<DatePart, 3> order = layout->order;
    // Without a day, the day is removed from the order and the other two keep their places, so
    // pieceCount becomes 2.
    const auto written = withDay ? order.end() : std::remove(order.begin(), order.end(), DatePart::Day);
    const int pieceCount = int(written - order.begin());
    QString rest = trimmed;
    std::array<int, 3> pieces{};
    for (int i = 0; i < pieceCount; ++i)
        pieces[size_t(i)] = pieceNumber(i == pieceCount - 1 ? rest : SplitFirst(rest, m_separator));
    // A piece that was not a number reads as -1 and returns the typed text unchanged, for the
    // caller's date check to judge.
    if (std::find(pieces.begin(), pieces.begin() + pieceCount, -1) != pieces.begin() + pieceCount)
        return text;
    std::array<int, 3> parts{};  // by DatePart
    for (int i = 0; i < pieceCount; ++i)
        parts[size_t(order[size_t(i)])] = pieces[size_t(i)];
    // For a layout whose yearOffset is 1911, "113/05/07" gives "20240507"; month and day are
    // padded to two digits, so 5 becomes "05".
    QString internal = QString::number(parts[size_t(DatePart::Year)] + layout->yearOffset)
        + QStringLiteral("%1").arg(parts[size_t(DatePart::Month)], 2, 10, QLatin1Char('0'));
    if (withDay)
        internal += QStringLiteral("%1").arg(parts[size_t(DatePart::Day)], 2, 10, QLatin1Char('0'));
    return internal;
}

} // namespace ravlinc
