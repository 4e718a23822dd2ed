#pragma once
// The traditional build converts through the host's work-center object instead of the
// translator library: its method "Big5ToGB" takes single texts, "GBtoBig5" values. A call that
// fails leaves the text as it was.

#include <QString>

namespace ravlinc {

class AutomationObject;

QString HostBig5ToGB(AutomationObject &host, const QString &text);
QString HostGBToBig5(AutomationObject &host, const QString &text);

} // namespace ravlinc
