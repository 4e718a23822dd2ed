/*
 * Serves "Com_Counter". The constructor registers GetSysInfo and GetCounter on the dispatch table.
 * sysInfo reads a company's settings merged with the defaults, and counter passes a name to one of
 * the members in a fixed table. The user-defined option functions hand their parameters to a
 * UserDefOptions object built on the context's database.
 */
#include "CounterService.h"

#include "ParameterArray.h"
#include "RowValues.h"
#include "SimpleSql.h"
#include "ValueText.h"

namespace ravlinc::workcenter {

namespace {

// One entry of the name table: the upper-case name that counter compares with, and the member it
// calls.
struct CounterFunction {
    const char *name;
    Variant (CounterService::*run)(const Variant &);
};

// The user-defined condition functions serve the 7.2 edition's windows.
constexpr CounterFunction kCounterFunctions[] = {
    {"SIMPLESQL", &CounterService::simpleSql},
    {"GETUSERDEFOPTION", &CounterService::getUserDefOption},
    {"INSERTUSERDEFOPTION", &CounterService::insertUserDefOption},
    {"DELUSERDEFOPTION", &CounterService::delUserDefOption},
};

// The first half takes the company's own settings. The second takes each default of company '*'
// that the company lacks, so each name appears once. The company id fills both placeholders.
const char *const kSysInfoSql =
    "SELECT NAME, VALUE FROM SYSINFO WHERE COMPANY = ? "
    "UNION ALL SELECT NAME, VALUE FROM SYSINFO d WHERE d.COMPANY = '*' "
    "AND NOT EXISTS (SELECT 1 FROM SYSINFO c WHERE c.COMPANY = ? AND c.NAME = d.NAME) "
    "ORDER BY NAME";

Variant twoRowArray(const Rows &pairs)
{
    // The first dimension holds name and value, the second one entry per setting.
    Variant array = Variant::array(QVector<ArrayBound>{{0, 2}, {0, int(pairs.size())}});
    for (int column = 0; column < pairs.size(); ++column) {
        array.item(0, column) = pairs.at(column).value(0).toString();
        array.item(1, column) = pairs.at(column).value(1).toString();
    }
    return array;
}

} // namespace

// m_context is declared before m_userDefOptions, so it is already moved in when the options take
// its database.
CounterService::CounterService(std::shared_ptr<HostContext> context)
    : DispatchTable(QStringLiteral("VantorWorkCenter.Com_Counter")), m_context(std::move(context)),
      m_userDefOptions(m_context->database())
{
    method(QStringLiteral("GetSysInfo"), [this](VariantList &args) { return sysInfo(textOf(args.value(0))); });
    method(QStringLiteral("GetCounter"),
           [this](VariantList &args) { return counter(textOf(args.value(0)), args.value(1)); });
}

Variant CounterService::sysInfo(const QString &company) const
{
    // The id is trimmed so that a padded company code still matches.
    const QString id = company.trimmed();
    const QueryResult result = m_context->database().select(QLatin1String(kSysInfoSql), {id, id});
    if (!result.ok())
        throw AutomationError(QStringLiteral("GetSysInfo: %1").arg(result.error).toStdString());
    return twoRowArray(result.rows);
}

Variant CounterService::counter(const QString &name, const Variant &parameters)
{
    // The name is trimmed and upper-cased to meet the table's upper-case names, so " simpleSql"
    // finds SIMPLESQL.
    const QString wanted = name.trimmed().toUpper();
    for (const CounterFunction &function : kCounterFunctions) {
        if (wanted == QLatin1String(function.name))
            return (this->*function.run)(parameters);
    }
    // The error quotes the name as given, not the upper-cased one.
    throw AutomationError(QStringLiteral("GetCounter: no counter function \"%1\"").arg(name).toStdString());
}

// [SQL text, key column]; the key column only names what the caller reads first.
Variant CounterService::simpleSql(const Variant &parameters)
{
    // Runs on the read-only connection and uses only the first parameter, the SQL text; a
    // failure's text is raised without a prefix.
    const QueryResult result = runSimpleSql(m_context->readOnlyDatabase(), parameterText(parameters, 0));
    if (!result.ok())
        throw AutomationError(result.error.toStdString());
    return rowsValue(result.rows);
}

} // namespace ravlinc::workcenter

namespace ravlinc::workcenter {

Variant CounterService::getUserDefOption(const Variant &parameters)
{
    return m_userDefOptions.get(parameters);
}

Variant CounterService::insertUserDefOption(const Variant &parameters)
{
    return m_userDefOptions.insert(parameters);
}

Variant CounterService::delUserDefOption(const Variant &parameters)
{
    return m_userDefOptions.remove(parameters);
}

} // namespace ravlinc::workcenter
