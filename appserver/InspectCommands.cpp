// jobs list, jobs show REF, schemes list: what the server stores, as JSON on standard output.
#include "Commands.h"
#include "OpenDatabase.h"

#include "outside/reportcounter/JobTable.h"
#include "outside/reportcounter/SchemeTable.h"
#include "outside/reportcounter/ServerDatabase.h"

#include <QJsonDocument>

#include <cstdio>

namespace ravlinc::appserver {

using namespace reportcounter;

namespace {

// Writes indented JSON to standard output and returns exit code 0, so each command can return the
// printing directly.
int print(const QJsonDocument &document)
{
    std::fputs(document.toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

} // namespace

int listJobs(const CommandLine &line)
{
    const auto database = openDatabase(line);
    // openDatabase has already printed why when it gives nothing, so only the exit code is left to
    // return.
    return database ? print(QJsonDocument(JobTable(*database).list())) : kExitFailed;
}

int showJob(const CommandLine &line)
{
    // Exactly one reference is accepted; none or several is a usage error, reported before the
    // database is opened.
    if (line.words.size() != 1)
        return fail(kExitUsage, QStringLiteral("jobs show needs one job reference"));
    const auto database = openDatabase(line);
    if (!database)
        return kExitFailed;
    const auto job = JobTable(*database).show(line.words.first());
    // An unknown reference fails with the failure code, not the usage code.
    if (!job)
        return fail(kExitFailed, QStringLiteral("there is no job \"%1\"").arg(line.words.first()));
    return print(QJsonDocument(*job));
}

int listSchemes(const CommandLine &line)
{
    const auto database = openDatabase(line);
    return database ? print(QJsonDocument(SchemeTable(*database).list())) : kExitFailed;
}

} // namespace ravlinc::appserver
