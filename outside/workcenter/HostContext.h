#pragma once
// What the host object and its three services share: the company database (a read-write
// connection and a read-only one for free statements) and the language of their texts.

#include "CompanyDatabase.h"
#include "HostSettings.h"

#include <memory>

namespace ravlinc::workcenter {

class HostContext {
public:
    // Creates the demo tables that are missing, then opens both connections. Raises
    // AutomationError with the reason when the database cannot be prepared.
    static std::shared_ptr<HostContext> open(const HostSettings &settings);

    CompanyDatabase &database() const { return *m_database; }
    const CompanyDatabase &readOnlyDatabase() const { return *m_readOnly; }
    HostLanguage language() const { return m_settings.language; }
    const HostSettings &settings() const { return m_settings; }

private:
    HostSettings m_settings;
    std::unique_ptr<CompanyDatabase> m_database;
    std::unique_ptr<CompanyDatabase> m_readOnly;
};

} // namespace ravlinc::workcenter
