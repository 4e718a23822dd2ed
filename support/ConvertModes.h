#pragma once
// The conversion modes that follow from a profile's code pages. Interface modes: 0 none,
// 1 Big5 to GB, 2 GB to Big5, 3 and 4 only switch the font character set to Big5 or GB.
// Database modes: 0 none, 1 Big5 to GB, 2 GB to Big5.

#include <QString>

namespace ravlinc {

int UIConvertModeFor(const QString &uiCodePage, const QString &sysCodePage);
int DBConvertModeFor(const QString &uiCodePage, const QString &dbCodePage);

} // namespace ravlinc
