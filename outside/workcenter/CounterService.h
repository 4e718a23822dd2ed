#pragma once
// "Com_Counter": the company settings and the named counter functions.

#include "HostContext.h"
#include "UserDefOptions.h"

#include "platform/core/DispatchTable.h"

namespace ravlinc::workcenter {

class CounterService : public DispatchTable {
public:
    explicit CounterService(std::shared_ptr<HostContext> context);

    // Two dimensions: (0, j) the name and (1, j) the value of setting j; the company's own
    // settings over the defaults of every company.
    Variant sysInfo(const QString &company) const;
    // Function names compare without regard to case; an unknown one raises.
    Variant counter(const QString &name, const Variant &parameters);

    // The counter functions by name.
    Variant simpleSql(const Variant &parameters);
    Variant getUserDefOption(const Variant &parameters);
    Variant insertUserDefOption(const Variant &parameters);
    Variant delUserDefOption(const Variant &parameters);

private:

    std::shared_ptr<HostContext> m_context;
    UserDefOptions m_userDefOptions;
};

} // namespace ravlinc::workcenter
