#pragma once
// Puts a selection panel's two bounds in order when the focus leaves it: trims them (unless
// the mask keeps blanks) and exchanges them when the begin comes after the end for the
// panel's value type. The texts themselves are never rewritten beyond the trimming.

#include "SelectPanelTypes.h"

#include <QString>

namespace ravlinc {

struct RangeOrderSettings {
    TValueType valueType = vt_String;
    bool autoChangeDateSite = true;
    TDateType dateType = dt_NoneCare;
    QString dateSign = QStringLiteral("/");
    bool useDiscard = false;
    QString discard;
    QString editMask;   // a mask starting with "!" keeps leading and trailing blanks
    QString emptyText;  // what a bound edit shows when nothing is typed
};

struct RangeBounds {
    QString begin;
    QString end;
    bool operator==(const RangeBounds &) const = default;
};

class RangeOrder {
public:
    explicit RangeOrder(RangeOrderSettings settings);

    RangeBounds ordered(RangeBounds bounds) const;
    // Whether `begin` comes after `end` for the value type; false when they are not ordered.
    bool beginAfterEnd(const QString &begin, const QString &end) const;

private:
    bool isBlank(const QString &bound) const;

    RangeOrderSettings m_settings;
};

} // namespace ravlinc
