/*
 * Implements the host object as a dispatch table. The constructor opens one shared HostContext,
 * hands it to the three services and then publishes getters and methods as handlers. Messages,
 * file manifests and help pages read the context's language, database and settings. Text arguments
 * go through textOf so byte texts are decoded by their own code page.
 */
#include "WorkCenterManager.h"

#include "CounterService.h"
#include "F2WindowService.h"
#include "HelpPages.h"
#include "MessageCatalogue.h"
#include "ParameterArray.h"
#include "ValidatorService.h"
#include "ValueText.h"

#include <QDir>
#include <QFileInfo>

namespace ravlinc::workcenter {

namespace {

constexpr int kProductId = 9;
const char *const kVersionType = "9.0 Demo";

const char *const kManifestSql = "SELECT FL002, FL003 FROM FILELIST WHERE FL001 = ?";

} // namespace

// Members are initialized in declaration order, so m_context is already open when the three
// services receive it; a failure in HostContext::open leaves no half-built object.
WorkCenterManager::WorkCenterManager(const HostSettings &settings)
    : DispatchTable(QLatin1String(kManagerClassName)), m_context(HostContext::open(settings)),
      m_counter(std::make_shared<CounterService>(m_context)),
      m_validator(std::make_shared<ValidatorService>(m_context)),
      m_f2Window(std::make_shared<F2WindowService>(m_context))
{
    publishServices();
    publishScriptConversion();
    // Handlers publish only once the services exist, because publishServices copies their pointers
    // into getters.
    getter(QStringLiteral("VersionType"), [](VariantList &) { return Variant(kVersionType); });
    getter(QStringLiteral("ProductID"), [](VariantList &) { return Variant(kProductId); });
    // A missing argument is read as a default Variant, so GetMessage with no arguments asks for an
    // empty type and number.
    method(QStringLiteral("GetMessage"), [this](VariantList &args) {
        return Variant(message(textOf(args.value(0)), textOf(args.value(1))));
    });
    method(QStringLiteral("GetFileList"), [this](VariantList &args) { return Variant(fileManifest(args.value(0))); });
    method(QStringLiteral("CallHelp"), [this](VariantList &args) { return Variant(help(args.value(0))); });
    // Connect does no work and reports success to every caller.
    method(QStringLiteral("Connect"), [](VariantList &) { return Variant(true); });
}

// The 7.2 edition asks for the settings and the phrases under names of their own.
void WorkCenterManager::publishServices()
{
    // Com_VarManager and Com_Phrase publish the same objects as Com_Counter and Com_F2Window, so
    // both names reach one shared service.
    const struct {
        const char *name;
        AutomationPtr service;
    } services[] = {
        {"Com_Counter", m_counter},     {"Com_Validator", m_validator}, {"Com_F2Window", m_f2Window},
        {"Com_VarManager", m_counter},  {"Com_Phrase", m_f2Window},
    };
    for (const auto &entry : services) {
        // The pointer is copied out of the local array so each getter lambda owns a reference of
        // its own; capturing the entry by reference would dangle once this function returns.
        const AutomationPtr service = entry.service;
        getter(QLatin1String(entry.name), [service](VariantList &) { return Variant(service); });
    }
}

// Member names are case-blind, so "Big5ToGB" for single texts and "BIG5toGB" for values are one method.
void WorkCenterManager::publishScriptConversion()
{
    const struct {
        const char *name;
        ScriptConversion::Direction direction;
    } methods[] = {
        {"Big5ToGB", ScriptConversion::Direction::Big5ToGb},
        {"GBtoBig5", ScriptConversion::Direction::GbToBig5},
    };
    for (const auto &entry : methods)
        method(QLatin1String(entry.name), [this, direction = entry.direction](VariantList &args) {
            return m_scripts.convert(direction, args.value(0));
        });
}

QString WorkCenterManager::message(const QString &type, const QString &number) const
{
    return messageTemplate(type, number, m_context->language());
}

QString WorkCenterManager::fileManifest(const Variant &request) const
{
    // A request given as an array is read through its first parameter; otherwise the value itself
    // is decoded and trimmed, so " REPORT.DLL " looks up "REPORT.DLL".
    const QString fileName = request.isArray() ? parameterText(request, 0) : textOf(request).trimmed();
    // The name is bound to the placeholder, so it is never spliced into the SQL text.
    const QueryResult result = m_context->database().select(QLatin1String(kManifestSql), {fileName});
    // A failed query and an unknown file both yield the empty text, and the caller cannot tell
    // them apart.
    if (!result.ok() || result.rows.isEmpty())
        return {};
    // Only the first matching row is used if FL001 is repeated.
    const Row &row = result.rows.first();
    return QStringLiteral("<Modify>%1</Modify><Path>%2</Path>").arg(row.value(0).toString(), row.value(1).toString());
}

QString WorkCenterManager::help(const Variant &request) const
{
    // The database lies in the installation's "data" folder.
    const QString installation =
        QDir::cleanPath(QFileInfo(m_context->settings().databasePath).absolutePath() + QStringLiteral("/.."));
    const QUrl url = helpPageUrl(installation, parameterText(request, 0), parameterText(request, 1));
    openHelpPage(url);
    // The page is opened before its address is returned, so the caller gets the same URL that was
    // shown.
    return url.toString();
}

} // namespace ravlinc::workcenter
