#pragma once
// Comma-separated lists of control names, as the windows declare their date and year-month
// fields: names trimmed, empty entries left out, compared without regard to case.

#include <QStringList>

namespace ravlinc::ControlNameList {

QStringList names(const QString &list);
bool contains(const QString &list, const QString &name);

} // namespace ravlinc::ControlNameList
