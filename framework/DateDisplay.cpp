#include "framework/DateDisplay.h"

#include "support/DateTypeLayout.h"
#include "support/FieldList.h"
#include "support/NumberText.h"

#include <algorithm>
#include <array>

namespace ravlinc {

namespace {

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
    return layout && layout->order.front() != DatePart::Year;
}

QString DateDisplay::yearPart(QChar fill) const
{
    const DateTypeLayout *layout = dateTypeLayout(m_type);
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
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == blankDate().trimmed())
        return {};
    QString rest = trimmed;
    std::array<int, 3> pieces{};
    for (int &piece : pieces)
        piece = pieceNumber(&piece == &pieces.back() ? rest : SplitFirst(rest, m_separator));
    if (std::find(pieces.begin(), pieces.end(), -1) != pieces.end())
        return text;
    const DateTypeLayout *layout = dateTypeLayout(m_type);
    if (!layout)
        return {};
    std::array<int, 3> parts{};  // by DatePart
    for (size_t i = 0; i < pieces.size(); ++i)
        parts[size_t(layout->order[i])] = pieces[i];
    return QStringLiteral("%1%2%3")
        .arg(parts[size_t(DatePart::Year)] + layout->yearOffset)
        .arg(parts[size_t(DatePart::Month)], 2, 10, QLatin1Char('0'))
        .arg(parts[size_t(DatePart::Day)], 2, 10, QLatin1Char('0'));
}

} // namespace ravlinc
