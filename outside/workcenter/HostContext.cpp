/*
 * Prepares the company database and builds the shared context. The demo tables are created first,
 * then a read-write and a read-only connection are opened on the same path. Any failure becomes an
 * AutomationError carrying the reason text.
 */
#include "HostContext.h"

#include "outside/demo/DemoDatabase.h"

#include <ravlinc/Automation.h>

namespace ravlinc::workcenter {

namespace {

// Turns a null result from CompanyDatabase::open into an AutomationError holding the error text
// that open filled in.
std::unique_ptr<CompanyDatabase> openOrRaise(const QString &path, CompanyDatabase::Access access)
{
    QString error;
    auto database = CompanyDatabase::open(path, access, &error);
    if (!database)
        throw AutomationError(error.toStdString());
    return database;
}

} // namespace

std::shared_ptr<HostContext> HostContext::open(const HostSettings &settings)
{
    // An empty failure text means the tables are ready; any other text is raised with the host
    // prefix before a connection is opened.
    const QString failure = demo::createDemoDatabase(settings.databasePath);
    if (!failure.isEmpty())
        throw AutomationError(QStringLiteral("VantorWorkCenter.Manager: %1").arg(failure).toStdString());
    auto context = std::make_shared<HostContext>();
    context->m_settings = settings;
    context->m_database = openOrRaise(settings.databasePath, CompanyDatabase::Access::ReadWrite);
    context->m_readOnly = openOrRaise(settings.databasePath, CompanyDatabase::Access::ReadOnly);
    return context;
}

} // namespace ravlinc::workcenter
