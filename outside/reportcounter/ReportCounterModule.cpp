#include "ReportCounterModule.h"

#include "JobRecord.h"
#include "JobTable.h"
#include "PowerTable.h"
#include "SchemeTable.h"
#include "ServerDatabase.h"

namespace ravlinc::reportcounter {

namespace {

const QString kRefused = QStringLiteral("ERROR");

void requireArgs(const VariantList &args, int count, const char *method)
{
    if (args.size() != count)
        throw AutomationError(QStringLiteral("%1 takes %2 argument(s), not %3")
                                  .arg(QLatin1String(method)).arg(count).arg(args.size()).toStdString());
}

const Variant &arrayArg(const VariantList &args, int index, int smallest, const char *method)
{
    const Variant &arg = args.at(index);
    if (!arg.isArray() || arg.dimensions() != 1 || arg.count() < smallest)
        throw AutomationError(QStringLiteral("argument %1 of %2 must be an array of at least %3 items")
                                  .arg(index + 1).arg(QLatin1String(method)).arg(smallest).toStdString());
    return arg;
}

// Item n of a one-dimensional array, counted from its lower bound.
const Variant &itemOf(const Variant &array, int n)
{
    return array.at(array.low() + n);
}

// The window's message-log texts: one text, or an array of them.
QString messageText(const Variant &messages)
{
    if (!messages.isArray())
        return messages.toString();
    QStringList lines;
    for (const Variant &line : messages.items())
        lines << line.toString();
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

ReportCounterModule::ReportCounterModule(std::shared_ptr<ServerDatabase> database)
    : DispatchTable(QString::fromLatin1(kModuleClassName)), m_database(std::move(database))
{
    method(QStringLiteral("Request"), [this](VariantList &args) {
        requireArgs(args, 1, "Request");
        return request(args, QStringLiteral("Request"));
    });
    method(QStringLiteral("Request1"), [this](VariantList &args) {
        requireArgs(args, 2, "Request1");
        return request(args, QStringLiteral("Request1"));
    });
    method(QStringLiteral("ErrorDescript"), [this](VariantList &args) {
        requireArgs(args, 0, "ErrorDescript");
        return Variant(m_lastError);
    });
    method(QStringLiteral("UpdateStatus1"), [this](VariantList &args) { return updateStatus(args); });
    method(QStringLiteral("GetPower"), [this](VariantList &args) { return getPower(args); });
    method(QStringLiteral("LoadTable"), [this](VariantList &args) { return loadTable(args); });
    method(QStringLiteral("InsertConTable"), [this](VariantList &args) { return insertScheme(args); });
    method(QStringLiteral("DeleteConTable"), [this](VariantList &args) { return deleteScheme(args); });
    method(QStringLiteral("ChangeConName"), [this](VariantList &args) { return renameScheme(args); });
    // How a client data set fetches a provider's rows (the data packet of DataPacket.h).
    method(QStringLiteral("AS_GetRecords"), [this](VariantList &args) { return records(args); });
}

Variant ReportCounterModule::request(VariantList &args, const QString &via)
{
    QString error;
    std::optional<JobRecord> job;
    try {
        job = JobRecord::read(args.at(0), &error);
    } catch (const VariantError &e) {
        error = QStringLiteral("the job record is malformed: %1").arg(QString::fromUtf8(e.what()));
    }
    if (!job) {
        m_lastError = error;
        return kRefused;
    }
    const QString computer = args.size() > 1 ? args.at(1).toString() : QString();
    const JobTable::Stored stored = JobTable(*m_database).insert(*job, via, computer);
    if (!stored.error.isEmpty()) {
        m_lastError = QStringLiteral("the job could not be stored: %1").arg(stored.error);
        return kRefused;
    }
    return stored.reference;
}

Variant ReportCounterModule::updateStatus(VariantList &args)
{
    requireArgs(args, 3, "UpdateStatus1");
    const QString problem = JobTable(*m_database).addStatus(args.at(0).toString(), messageText(args.at(1)),
                                                             args.at(2).dateValue());
    if (!problem.isEmpty())
        m_lastError = problem;
    return Variant();
}

Variant ReportCounterModule::getPower(VariantList &args)
{
    requireArgs(args, 1, "GetPower");
    const Variant &request = arrayArg(args, 0, 3, "GetPower");
    QString error;
    const Variant answer = PowerTable(m_database->db()).answer(itemOf(request, 0).toString(), itemOf(request, 1).toString(),
                                                                itemOf(request, 2).toString(), &error);
    if (!error.isEmpty())
        m_lastError = error;
    return answer;
}

Variant ReportCounterModule::loadTable(VariantList &args)
{
    requireArgs(args, 1, "LoadTable");
    const Variant &request = arrayArg(args, 0, 2, "LoadTable");
    m_selection = {itemOf(request, 0).toString(), itemOf(request, 1).toString()};
    return Variant();
}

Variant ReportCounterModule::schemeAnswer(const QString &error)
{
    if (!error.isEmpty())
        m_lastError = error;
    return Variant(error);
}

Variant ReportCounterModule::insertScheme(VariantList &args)
{
    requireArgs(args, 1, "InsertConTable");
    QString error;
    const Variant &items = args.at(0);
    const auto key = SchemeKey::fromItems(items, 0, 1, 3, &error);
    if (!key)
        return schemeAnswer(error);
    if (items.count() < 7)
        return schemeAnswer(QStringLiteral("InsertConTable needs an array of 7 items"));
    const Scheme scheme{*key, itemOf(items, 4).toString(), itemOf(items, 5).toString(), itemOf(items, 2).toString()};
    return schemeAnswer(SchemeTable(*m_database).insert(scheme, itemOf(items, 6).toBool()));
}

Variant ReportCounterModule::deleteScheme(VariantList &args)
{
    requireArgs(args, 1, "DeleteConTable");
    QString error;
    const auto key = SchemeKey::fromArray(args.at(0), &error);
    return schemeAnswer(key ? SchemeTable(*m_database).remove(*key) : error);
}

Variant ReportCounterModule::renameScheme(VariantList &args)
{
    requireArgs(args, 2, "ChangeConName");
    QString error;
    const auto from = SchemeKey::fromArray(args.at(0), &error);
    const auto to = from ? SchemeKey::fromArray(args.at(1), &error) : std::nullopt;
    return schemeAnswer(to ? SchemeTable(*m_database).rename(*from, *to) : error);
}

Variant ReportCounterModule::records(VariantList &args)
{
    requireArgs(args, 1, "AS_GetRecords");
    const QString provider = args.at(0).toString();
    if (provider.compare(QLatin1String(kSchemeProvider), Qt::CaseInsensitive) != 0)
        throw AutomationError(QStringLiteral("there is no provider \"%1\"").arg(provider).toStdString());
    QString error;
    const wire::DataPacket packet = SchemeTable(*m_database).rows(m_selection.creator, m_selection.programme, &error);
    if (!error.isEmpty())
        throw AutomationError(error.toStdString());
    return packet.toVariant();
}

} // namespace ravlinc::reportcounter
