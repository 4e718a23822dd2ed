#include "framework/DateDisplay.h"

#include "support/FieldList.h"
#include "support/NumberText.h"

#include <algorithm>
#include <array>

namespace ravlinc {

namespace {

constexpr QLatin1StringView maskTail(";1; ");

// Digits of the written year by date type 1..5. Type 4's year has needed three digits since
// 2011, so its mask and blank text make room for three.
constexpr std::array<int, 5> yearDigits{4, 4, 4, 3, 3};

struct PieceOrder {
    int year, month, day;  // which typed piece (0..2) holds each part
    int yearOffset;
};

constexpr std::array<PieceOrder, 5> pieceOrders{{
    {0, 1, 2, 0},
    {2, 0, 1, 0},
    {2, 1, 0, 0},
    {0, 1, 2, 1911},
    {0, 1, 2, 1911},
}};

bool knownType(int type)
{
    return type >= 1 && type <= int(yearDigits.size());
}

int pieceNumber(const QString &piece)
{
    return parseInteger(piece).value_or(-1);
}

} // namespace

DateDisplay::DateDisplay(int dateType, QString separator) : m_type(dateType), m_separator(std::move(separator)) {}

bool DateDisplay::monthFirst() const
{
    return m_type == 2 || m_type == 3;
}

QString DateDisplay::yearPart(QChar fill) const
{
    return QString(knownType(m_type) ? yearDigits[m_type - 1] : 0, fill);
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
    if (!knownType(m_type))
        return {};
    const PieceOrder &order = pieceOrders[m_type - 1];
    return QStringLiteral("%1%2%3")
        .arg(pieces[order.year] + order.yearOffset)
        .arg(pieces[order.month], 2, 10, QLatin1Char('0'))
        .arg(pieces[order.day], 2, 10, QLatin1Char('0'));
}

} // namespace ravlinc
