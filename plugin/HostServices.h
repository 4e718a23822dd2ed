#pragma once
// Every call the report windows make on the host's automation object and the services it
// yields, with the argument layout the host expects, in one place. Each object may be
// unassigned (the host gave none, or reading it failed) and is tested before every call; a
// member the object lacks fails that call only. Nothing raises: answers carry the reason.

#include "plugin/HostServicesAnswer.h"

#include <ravlinc/Variant.h>

#include <QString>
#include <QVector>

#include <array>

namespace ravlinc {

class HostServices {
public:
    enum class Service { Counter, Validator, F2Window, VarManager, Phrase, InputDay };

    // One company setting from GetSysInfo.
    struct Setting {
        QString name;
        Variant value;
    };
    using Settings = QVector<Setting>;

    // A record check (CheckValue) or fetch (QueryData) through the validation service.
    struct RecordQuery {
        QString table;
        QString query;
        QString database;
        Variant keys;
        bool wholeRecord = false;  // QueryData rather than CheckValue
        int productNumber = 3;     // written to ProductID first
        QString dataAccessList;    // written to BaseLimited first
    };
    struct Record {
        bool found = false;
        Variant row;  // written back by the service; unassigned when not found
    };

    // The lookup window's request; the 19-item array is built from it.
    struct LookupRequest {
        QString table;
        QString query;
        Variant keys;
        bool listWanted = false;
        QString filter;
        QString companyId;
        QString database;
        qint64 windowHandle = 0;
        int productNumber = 3;
        QString dataAccessList;
        bool flag8 = false;
        bool flag7 = false;
        QString userId;
    };

    HostServices() = default;
    explicit HostServices(const Variant &host);

    const Variant &host() const { return m_host; }
    bool hasHost() const;
    bool has(Service service) const;
    const Variant &service(Service service) const;
    // The member of the host that yields the service ("Com_Counter"), or the class created on
    // this machine ("InputDayC.Class1").
    static QString sourceName(Service service);
    // Obtains the service; a failure leaves it unassigned and answers false.
    bool connect(Service service);

    // The host object.
    HostServicesAnswer<bool> connectHost();
    HostServicesAnswer<Variant> versionType();
    // The host's product number; 3 when there is no host or reading it fails.
    int productId();
    // The template of a catalogue message ("%s" places).
    HostServicesAnswer<QString> message(const QString &type, const QString &number);
    HostServicesAnswer<Variant> callHelp(const QString &codePrefix, const QString &topic);
    // The update manifest of a file; the name is sent in lower case.
    HostServicesAnswer<QString> fileList(const QString &fileName);

    // The company settings, row 0 the names and row 1 the values. The 7.2 edition asks the
    // variable manager instead of the counter service.
    HostServicesAnswer<Settings> systemInfo(const QString &companyId, Service owner = Service::Counter);
    HostServicesAnswer<Variant> counter(const QString &function, const Variant &parameters, const QString &companyId,
                                        const QString &database);

    // Writes ProductID and BaseLimited (failures ignored), then checks or fetches the record.
    HostServicesAnswer<Record> record(const RecordQuery &query);

    // The chosen rows (an array of rows, or unassigned when cancelled).
    HostServicesAnswer<Variant> lookup(const LookupRequest &request);
    static Variant lookupArray(const LookupRequest &request, const Variant &host);
    // A date "yyyymmdd" (trimmed), or the empty text when cancelled.
    HostServicesAnswer<QString> inputDay(bool rocYears, const QString &startDate, const QString &database,
                                         Service owner = Service::F2Window);
    HostServicesAnswer<QString> phrase(const QString &userId, const QString &database, qint64 windowHandle,
                                       Service owner = Service::F2Window);

private:
    template <class T, class Call>
    HostServicesAnswer<T> ask(const Variant &object, const QString &objectName, Call call);
    template <class T, class Call>
    HostServicesAnswer<T> askService(Service service, Call call);
    template <class T, class Call>
    HostServicesAnswer<T> askHost(Call call);

    Variant m_host;
    std::array<Variant, 6> m_services;
};

} // namespace ravlinc
