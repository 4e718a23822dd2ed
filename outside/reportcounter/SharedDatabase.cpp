#include "SharedDatabase.h"

#include "DefaultDatabase.h"
#include "ServerDatabase.h"

#include "platform/system/FileIdentity.h"

#include <ravlinc/Automation.h>

#include <QCoreApplication>
#include <QThread>

#include <optional>

namespace ravlinc::reportcounter {

namespace {

// The database the modules alive now share, and the last file database, kept open between
// windows so that the next connection of this process neither opens the file nor runs the
// schema again. A server database is not kept: its connection may break while idle.
struct Shared {
    std::weak_ptr<ServerDatabase> current;
    std::shared_ptr<ServerDatabase> kept;
    std::optional<FileIdentity> keptFile;
    bool releaseScheduled = false;
};

// Never destroyed: the kept connection must be closed while Qt SQL still stands, which is
// before the application object goes (releaseKept), not among the statics at exit.
Shared &shared()
{
    static Shared &instance = *new Shared;
    return instance;
}

void forgetKept(Shared &state)
{
    state.kept.reset();
    state.keptFile.reset();
}

void releaseKept()
{
    Shared &state = shared();
    forgetKept(state);
    state.releaseScheduled = false;
}

bool onApplicationThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

bool keptStillServes(const Shared &state, const DatabaseAddress &address)
{
    return onApplicationThread() && address.kind == DatabaseAddress::Kind::Sqlite
           && address.path == state.kept->spec().path && fileIdentityOf(address.path) == state.keptFile;
}

void keep(Shared &state, const std::shared_ptr<ServerDatabase> &database)
{
    if (database->spec().kind != DatabaseAddress::Kind::Sqlite || !onApplicationThread())
        return;
    state.kept = database;
    state.keptFile = fileIdentityOf(database->spec().path);
    if (!std::exchange(state.releaseScheduled, true))
        qAddPostRoutine(releaseKept);
}

} // namespace

std::shared_ptr<ServerDatabase> sharedDefaultDatabase()
{
    Shared &state = shared();
    const DatabaseAddress address = defaultDatabase();
    if (state.kept && !keptStillServes(state, address))
        forgetKept(state);
    if (auto open = state.current.lock())
        return open;
    QString error;
    auto database = ServerDatabase::open(address, &error);
    if (!database)
        throw AutomationError(error.toStdString());
    state.current = database;
    keep(state, database);
    return database;
}

} // namespace ravlinc::reportcounter
