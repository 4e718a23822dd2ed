/*
 * Connects to and calls the host's automation object and the six services it yields. connect fills
 * one slot of m_services, either by creating an object on this machine or by reading a member of
 * the host, and leaves the slot unassigned on any failure or non-object result. Every public query
 * passes through askHost or askService into ask, which tests that the object is assigned, runs the
 * query's lambda against it and turns a thrown std::exception into a failed answer. A service
 * query therefore answers only after connect has succeeded for that service, while host queries
 * need only the Variant given to the constructor.
 */
#include "plugin/HostServices.h"

#include "platform/system/ClassRegistry.h"

#include <ravlinc/Automation.h>

#include <exception>

namespace ravlinc {

namespace {

// connect treats name as the class to create when createdHere is set and as the host member to
// read otherwise; sourceName also supplies it for unassigned answers.
struct ServiceSource {
    const char16_t *name;
    bool createdHere;  // an object of this machine rather than a member of the host
};

// Indexed by HostServices::Service.
constexpr std::array<ServiceSource, 6> serviceSources{{
    {u"Com_Counter", false},
    {u"Com_Validator", false},
    {u"Com_F2Window", false},
    {u"Com_VarManager", false},
    {u"Com_Phrase", false},
    {u"InputDayC.Class1", true},
}};

// Labels the host in unassigned answers, which then read "HostServices is not assigned".
const QString kHostName = QStringLiteral("HostServices");

// Any other variant type, and a Dispatch variant holding a null object, count as absent; connect
// and ask both rely on this one test.
bool isObject(const Variant &value)
{
    return value.type() == Variant::Type::Dispatch && value.object();
}

// Writes a property of the validation service; the service may refuse, which changes nothing.
void putIgnoringFailure(AutomationObject &object, const QString &name, const Variant &value)
{
    // Only std::exception is caught, so record still goes on to CheckValue or QueryData when
    // either property write is refused.
    try {
        object.put(name, value);
    } catch (const std::exception &) {
    }
}

} // namespace

// The host is only stored here; nothing is read from it until connect or a query runs, and a
// default-constructed HostServices answers every host query as unassigned.
HostServices::HostServices(const Variant &host) : m_host(host) {}

bool HostServices::hasHost() const
{
    return isObject(m_host);
}

bool HostServices::has(Service service) const
{
    // m_services starts with unassigned Variants, so this is true only after a successful connect
    // for that service.
    return isObject(this->service(service));
}

const Variant &HostServices::service(Service service) const
{
    // std::array::at throws std::out_of_range for a value outside the six entries.
    return m_services.at(size_t(service));
}

QString HostServices::sourceName(Service service)
{
    return QString::fromUtf16(serviceSources.at(size_t(service)).name);
}

bool HostServices::connect(Service service)
{
    const ServiceSource &source = serviceSources.at(size_t(service));
    Variant &slot = m_services.at(size_t(service));
    // Cleared first, so a failed reconnect never leaves the earlier object in place.
    slot = Variant();
    try {
        // An object of this machine is created even without a host; a host member is read only
        // when hasHost holds, otherwise the slot stays unassigned.
        if (source.createdHere)
            slot = Variant(CreateOleObject(sourceName(service)));
        else if (hasHost())
            slot = m_host.object()->get(sourceName(service));
    } catch (const std::exception &) {
        // A raising CreateOleObject or get leaves the slot unassigned instead of propagating.
        slot = Variant();
    }
    // A reply that is not an object, such as a string from the host, is discarded as well.
    if (!isObject(slot))
        slot = Variant();
    // Read back from the slot just set, so true exactly when an object was stored.
    return has(service);
}

template <class T, class Call>
HostServicesAnswer<T> HostServices::ask(const Variant &object, const QString &objectName, Call call)
{
    // The lambda never runs here; the answer carries the object's name, for example "Com_Counter
    // is not assigned".
    if (!isObject(object))
        return HostServicesAnswer<T>::unassigned(objectName);
    try {
        // Any std::exception from the call, including from converting its result, becomes a failed
        // answer carrying the exception's text.
        return HostServicesAnswer<T>::of(call(*object.object()));
    } catch (const std::exception &error) {
        return HostServicesAnswer<T>::failed(QString::fromUtf8(error.what()));
    }
}

template <class T, class Call>
HostServicesAnswer<T> HostServices::askService(Service service, Call call)
{
    // The service's source name labels an unassigned answer, so the caller sees which member or
    // class was missing.
    return ask<T>(this->service(service), sourceName(service), call);
}

template <class T, class Call>
HostServicesAnswer<T> HostServices::askHost(Call call)
{
    return ask<T>(m_host, kHostName, call);
}

HostServicesAnswer<bool> HostServices::connectHost()
{
    return askHost<bool>([](AutomationObject &host) { return host.call(QStringLiteral("Connect")).toBool(); });
}

HostServicesAnswer<Variant> HostServices::versionType()
{
    return askHost<Variant>([](AutomationObject &host) { return host.get(QStringLiteral("VersionType")); });
}

int HostServices::productId()
{
    // valueOr turns an unassigned or failed answer into 3, so callers get a number but not the
    // reason.
    return askHost<int>([](AutomationObject &host) { return int(host.get(QStringLiteral("ProductID")).toInt(3)); })
        .valueOr(3);
}

HostServicesAnswer<QString> HostServices::message(const QString &type, const QString &number)
{
    return askHost<QString>([&](AutomationObject &host) {
        // type and number go as two separate arguments, unlike CallHelp and GetFileList, which
        // wrap theirs in one array.
        return host.call(QStringLiteral("GetMessage"), {type, number}).toString();
    });
}

HostServicesAnswer<Variant> HostServices::callHelp(const QString &codePrefix, const QString &topic)
{
    return askHost<Variant>([&](AutomationObject &host) {
        return host.call(QStringLiteral("CallHelp"), {Variant::list({codePrefix, topic})});
    });
}

HostServicesAnswer<QString> HostServices::fileList(const QString &fileName)
{
    return askHost<QString>([&](AutomationObject &host) {
        // The name is lowered before sending, so "Setup.INI" is asked for as "setup.ini".
        return host.call(QStringLiteral("GetFileList"), {Variant::list({fileName.toLower()})}).toString();
    });
}

HostServicesAnswer<HostServices::Settings> HostServices::systemInfo(const QString &companyId, Service owner)
{
    return askService<Settings>(owner, [&](AutomationObject &service) {
        // Asked of whichever service owner names, the counter service unless the caller passes
        // another.
        const Variant table = service.call(QStringLiteral("GetSysInfo"), {companyId});
        Settings settings;
        // A reply that is not a two-dimensional array is still an answer, with no settings, not a
        // failure.
        if (!table.isArray() || table.dimensions() != 2)
            return settings;
        // Names come from the first row and values from the row after it, whatever the lower
        // bound; each column is one setting, so rows 0 and 1 with columns 0 to 2 give three
        // settings.
        const int namesRow = table.low(1);
        for (int column = table.low(2); column <= table.high(2); ++column)
            settings.append({table.at(namesRow, column).toString(), table.at(namesRow + 1, column)});
        return settings;
    });
}

HostServicesAnswer<Variant> HostServices::counter(const QString &function, const Variant &parameters,
                                                  const QString &companyId, const QString &database)
{
    return askService<Variant>(Service::Counter, [&](AutomationObject &service) {
        // companyId and database travel paired in one array as the third argument.
        return service.call(QStringLiteral("GetCounter"), {function, parameters, Variant::list({companyId, database})});
    });
}

HostServicesAnswer<HostServices::Record> HostServices::record(const RecordQuery &query)
{
    return askService<Record>(Service::Validator, [&](AutomationObject &service) {
        // Both properties are written before every query, each write's refusal ignored on its own.
        putIgnoringFailure(service, QStringLiteral("ProductID"), query.productNumber);
        putIgnoringFailure(service, QStringLiteral("BaseLimited"), query.dataAccessList);
        // The fifth argument starts unassigned and is where the row is read after the call; the
        // size check guards that read.
        VariantList args{query.table, query.query, query.database, query.keys, Variant()};
        const QString operation = query.wholeRecord ? QStringLiteral("QueryData") : QStringLiteral("CheckValue");
        const bool found = service.call(operation, args).toBool();
        return Record{found, args.size() > 4 ? args.at(4) : Variant()};
    });
}

Variant HostServices::lookupArray(const LookupRequest &request, const Variant &host)
{
    // Each item's place is fixed by its index comment; items 8, 9 and 11 to 13 are constants not
    // taken from the request, and lookup puts its own host object at 17.
    return Variant::list({
        request.table,                  // 0
        request.query,                  // 1
        request.keys,                   // 2
        request.listWanted,             // 3
        request.filter,                 // 4
        request.companyId,              // 5
        request.database,               // 6
        request.windowHandle,           // 7
        1,                              // 8
        false,                          // 9
        request.productNumber,          // 10
        QString(),                      // 11
        QString(),                      // 12
        QString(),                      // 13
        request.dataAccessList,         // 14
        request.flag8,                  // 15
        request.flag7,                  // 16
        host,                           // 17
        request.userId,                 // 18
    });
}

HostServicesAnswer<Variant> HostServices::lookup(const LookupRequest &request)
{
    return askService<Variant>(Service::F2Window, [&](AutomationObject &service) {
        // The whole request travels as one array argument, and the reply is returned untouched.
        return service.call(QStringLiteral("F2GetData"), {lookupArray(request, m_host)});
    });
}

HostServicesAnswer<QString> HostServices::inputDay(bool rocYears, const QString &startDate, const QString &database,
                                                   Service owner)
{
    return askService<QString>(owner, [&](AutomationObject &service) {
        const Variant request = Variant::list({rocYears, startDate, database});
        // Trimmed, so surrounding spaces never reach the caller and a reply of spaces alone
        // becomes the empty text.
        return service.call(QStringLiteral("ShowInputDay"), {request}).toString().trimmed();
    });
}

HostServicesAnswer<QString> HostServices::phrase(const QString &userId, const QString &database, qint64 windowHandle,
                                                 Service owner)
{
    return askService<QString>(owner, [&](AutomationObject &service) {
        // userId, database and windowHandle go as three separate arguments.
        return service.call(QStringLiteral("GetPhrase"), {userId, database, windowHandle}).toString();
    });
}

} // namespace ravlinc
