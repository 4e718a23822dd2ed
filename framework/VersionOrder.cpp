/*
 * Compares version texts piece by piece between the dots, padding the shorter one with "0" pieces.
 */
#include "framework/VersionOrder.h"

#include <QStringList>

namespace ravlinc {

namespace {

int comparePiece(const QString &a, const QString &b)
{
    bool aNumber = false;
    bool bNumber = false;
    const qulonglong aValue = a.toULongLong(&aNumber);
    const qulonglong bValue = b.toULongLong(&bNumber);
    // Only when both pieces are whole unsigned numbers are they compared by value: "10" against
    // "2" gives 1.
    if (aNumber && bNumber)
        return aValue < bValue ? -1 : (aValue > bValue ? 1 : 0);
    // Otherwise plain text comparison decides, so "1a" against "1" comes out positive.
    return a.compare(b);
}

} // namespace

int VersionOrder::compare(const QString &a, const QString &b)
{
    const QStringList aPieces = a.trimmed().split(QLatin1Char('.'));
    const QStringList bPieces = b.trimmed().split(QLatin1Char('.'));
    const QString missing = QStringLiteral("0");
    // The loop runs to the longer list, so "7.2" and "7.2.0" compare equal.
    for (qsizetype i = 0; i < qMax(aPieces.size(), bPieces.size()); ++i) {
        if (const int order = comparePiece(aPieces.value(i, missing), bPieces.value(i, missing)))
            return order;
    }
    return 0;
}

} // namespace ravlinc
