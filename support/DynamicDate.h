#pragma once
// The date rule of a dynamic date condition: a base date moved by N weeks or months, then by the
// anchor: plus/minus M days, or the first or last day of the week (Sunday to Saturday) or month
// reached. Base and result are "yyyymmdd"; a base of six characters or fewer is a year-month
// "yyyymm" that moves by N months only.

#include <QString>

namespace ravlinc {

enum class DynamicUnit { Week = 0, Month = 1 };
enum class DynamicAnchor { PlusMinus = 0, FirstDay = 1, LastDay = 2 };

// The moved date, or the empty text when the base is not a date or the result leaves the years
// 1..9999. Any unit but week moves by months; an unknown anchor keeps the week's Saturday or the
// month's date reached.
QString ResolveDynamicDate(const QString &base, int count, int unit, int anchor, int days);

// The Sunday (anchor first day) or else the Saturday of the week `weeks` weeks from `base`.
QString WeekBoundary(const QString &base, int weeks, int anchor);

} // namespace ravlinc
