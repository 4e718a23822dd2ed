// jobs list, jobs show REF, schemes list: what the server stores, as JSON on standard output.
#include "Commands.h"
#include "OpenDatabase.h"

#include "outside/reportcounter/JobTable.h"
#include "outside/reportcounter/SchemeTable.h"
#include "outside/reportcounter/ServerDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace ravlinc::appserver {

using namespace reportcounter;

namespace {

int print(const QJsonDocument &document)
{
    std::fputs(document.toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

// Prints the list, or says why it could not be read.
template <typename Table>
int printList(const CommandArguments &line)
{
    const auto database = openDatabase(line);
    if (!database)
        return kExitFailed;
    QString error;
    const QJsonArray rows = Table(*database).list(&error);
    return error.isEmpty() ? print(QJsonDocument(rows)) : fail(kExitFailed, error);
}

} // namespace

int listJobs(const CommandArguments &line)
{
    return printList<JobTable>(line);
}

int showJob(const CommandArguments &line)
{
    const auto database = openDatabase(line);
    if (!database)
        return kExitFailed;
    const auto job = JobTable(*database).show(line.words.first());
    if (!job)
        return fail(kExitFailed, QStringLiteral("there is no job \"%1\"").arg(line.words.first()));
    return print(QJsonDocument(*job));
}

int listSchemes(const CommandArguments &line)
{
    return printList<SchemeTable>(line);
}

} // namespace ravlinc::appserver
