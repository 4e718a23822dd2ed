#pragma once
// The application server module "ReportCounterS.dmReportCounter": takes jobs, answers users'
// rights and keeps condition schemes. One instance serves one connection; its last error and
// its LoadTable selection belong to that connection. Instances share one database.

#include "platform/core/DispatchTable.h"

#include <memory>

namespace ravlinc::reportcounter {

class ServerDatabase;

inline constexpr const char *kModuleClassName = "ReportCounterS.dmReportCounter";
inline constexpr const char *kSchemeProvider = "pvdConSave";

class ReportCounterModule : public DispatchTable {
public:
    explicit ReportCounterModule(std::shared_ptr<ServerDatabase> database);

private:
    struct Selection {
        QString creator;
        QString programme;
    };

    Variant request(VariantList &args, const QString &via);
    Variant updateStatus(VariantList &args);
    Variant getPower(VariantList &args);
    Variant loadTable(VariantList &args);
    Variant insertScheme(VariantList &args);
    Variant deleteScheme(VariantList &args);
    Variant renameScheme(VariantList &args);
    Variant records(VariantList &args);
    // A scheme call's answer: empty text on success; the error is also the last error.
    Variant schemeAnswer(const QString &error);

    std::shared_ptr<ServerDatabase> m_database;
    QString m_lastError;
    Selection m_selection;
};

} // namespace ravlinc::reportcounter
