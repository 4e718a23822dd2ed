#pragma once
// Stands between the plug-in and an automation object of the host and logs every call:
// object, operation, arguments and the answer or error. Objects it answers (the services the
// host yields) are watched the same way, under the name they were read by.

#include "host/SessionLog.h"

#include <ravlinc/Automation.h>

namespace ravlinc::host {

class LoggingAutomation : public AutomationObject {
public:
    LoggingAutomation(AutomationPtr inner, QString name, SessionLog &log);

    // The object itself when nothing is logged.
    static AutomationPtr wrap(AutomationPtr inner, const QString &name, SessionLog &log);

    Variant invoke(const QString &name, Kind kind, VariantList &args) override;

private:
    AutomationPtr m_inner;
    QString m_name;
    SessionLog &m_log;
};

} // namespace ravlinc::host
