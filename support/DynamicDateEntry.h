#pragma once
// One dynamic date entry: the rule of one date condition, fields separated by the character 3.
//   range panel (kind "0"): 0, control, from flag, count, unit, anchor, days,
//                           to flag, count, unit, anchor, days, unit letter[, condition index]
//   single date (kind "1"): 1, control, flag, count, unit, anchor, days, unit letter[, index]
// Flags are "Y" (the date moves) or "N"; the unit letter is "D" for a date, "M" for a year-month.
// The condition index is appended only in the list a periodic job carries.

#include <QString>

#include <optional>
#include <variant>

namespace ravlinc {

struct DynamicDateRule {
    bool moves = false;
    int count = 0;
    int unit = 0;
    int anchor = 0;
    int days = 0;

    // Fields count, anchor and days all "0": the date becomes the base itself.
    bool keepsBase() const { return count == 0 && anchor == 0 && days == 0; }

    // The base ("yyyymmdd", or "yyyymm" for a year-month) moved by this rule; the empty text
    // when it cannot be (ResolveDynamicDate).
    QString applyTo(const QString &base) const;
};

struct DynamicDateEntry {
    enum class Kind { Range, Single };

    Kind kind = Kind::Single;
    QString controlName;
    DynamicDateRule from;  // the single date's rule for Kind::Single
    DynamicDateRule to;    // only for Kind::Range
    bool yearMonth = false;  // unit letter "M"
    std::optional<int> conditionIndex;

    // The entry, or a readable reason why the text is not one.
    static std::variant<DynamicDateEntry, QString> parse(const QString &text);
};

} // namespace ravlinc
