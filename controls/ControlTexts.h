#pragma once
// The controls' error texts, in the characters of the running edition.

#include <QString>

namespace ravlinc {

struct ControlTexts {
    QString readBmpFailed;
    QString twoF2Buttons;
    QString twoDBLabels;

    static const ControlTexts &current();
};

} // namespace ravlinc
