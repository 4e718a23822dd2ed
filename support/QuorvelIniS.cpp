/*
 * Reads the server profile into a grid of database settings described by constant cell tables.
 * layout picks the groups and grid bounds for the edition, and cellValue reads each cell according
 * to its kind. The database kind, control addresses and connection strings are then taken from
 * grid cells. ReadKeys always returns true, so a server load fails only in the shared registry
 * step.
 */
#include "QuorvelIniS.h"

#include "Edition.h"
#include "ProfileKeys.h"
#include "SqlPassword.h"

#include <span>
#include <vector>

namespace ravlinc {

namespace {

enum class CellKind {
    Text,
    Integer,
    Port,      // an integer that must be a TCP port
    Password,  // stored encoded, read through DecodeSQLSa
    Fixed,     // not read: the default itself, an integer
};

// One setting placed at (row, column) of the grid; section and key are not used for Fixed cells.
struct DBSettingCell {
    int row;
    int column;
    const char *section;
    const char *key;
    const char *defaultValue;
    CellKind kind;
};

constexpr char kDBE[] = "DBE Setting";
constexpr char kPasswordCtrl[] = "DBPasswordCtrl";

// The key holding the main password is really named "XXXXXX".
constexpr DBSettingCell kMainDatabase[] = {
    {0, 0, kDBE, "MainAlias", "Vantor", CellKind::Text},
    {0, 1, kDBE, "MainUserName", "sa", CellKind::Text},
    {0, 2, kDBE, "XXXXXX", "", CellKind::Password},
    {0, 3, kDBE, "MainDBType", "MSSQL", CellKind::Text},
    {0, 4, kDBE, "MainDBName", "", CellKind::Text},
    {0, 5, kDBE, "MainServerName", "", CellKind::Text},
};
// Read only outside the traditional build, and fills columns 6 and 7 of the main and temporary
// rows.
constexpr DBSettingCell kTimeouts[] = {
    {0, 6, kDBE, "MainConnectionTimeOut", "300", CellKind::Integer},
    {0, 7, kDBE, "MainCommandTimeOut", "3000", CellKind::Integer},
    {1, 6, kDBE, "TempConnectionTimeOut", "300", CellKind::Integer},
    {1, 7, kDBE, "TempCommandTimeOut", "3000", CellKind::Integer},
};
constexpr DBSettingCell kTempDatabase[] = {
    {1, 0, kDBE, "TempAlias", "VantorTemp", CellKind::Text},
    {1, 1, kDBE, "TempUserName", "sa", CellKind::Text},
    {1, 3, kDBE, "TempDBType", "PARADOX", CellKind::Text},
    {1, 4, kDBE, "TempDBName", "", CellKind::Text},
};
// Outside the traditional build the temporary password is decoded like the main one.
constexpr DBSettingCell kTempPasswordAndDriver[] = {
    {1, 2, kDBE, "TempPassword", "", CellKind::Password},
    {1, 5, kDBE, "TempDriverName", "PostgreSQL", CellKind::Text},
};
// The password-control service and the EDI database, whose password is kept as stored.
constexpr DBSettingCell kServiceAndEdi[] = {
    {2, 0, kPasswordCtrl, "ComputerName", "", CellKind::Text},
    {2, 1, kPasswordCtrl, "ServerPort", "211", CellKind::Port},
    {2, 2, kPasswordCtrl, "ClientSocketPort", "1024", CellKind::Port},
    {2, 3, kDBE, "DataBaseCodeOrder", "Chinese_Taiwan_Stroke_BIN", CellKind::Text},
    {3, 0, kDBE, "EctAlias", "EDIDATA", CellKind::Text},
    {3, 1, kDBE, "EctUserName", "sa", CellKind::Text},
    {3, 2, kDBE, "EctPassword", "", CellKind::Text},
};
// The traditional build reads no timeouts, keeps the temporary password as stored, has no
// temporary driver and adds the batch settings.
constexpr DBSettingCell kTraditionalOnly[] = {
    {0, 6, nullptr, nullptr, "1", CellKind::Fixed},
    {1, 2, kDBE, "TempPassword", "", CellKind::Text},
    {4, 0, "BATCH Setting", "NiceShippingPath", "S_DATA\\NS", CellKind::Text},
};

// rows and columns are the bounds passed to Variant::array; groups are written in list order, so a
// later group would overwrite a cell set by an earlier one.
struct DBSettingsLayout {
    int rows;
    int columns;
    std::vector<std::span<const DBSettingCell>> cellGroups;
};

DBSettingsLayout layout()
{
    // Traditional build: a batch row is added, there are no timeout or driver cells, and (0,6) is
    // fixed at 1.
    if (edition().serverWideDBSettings)
        return {5, 7, {kMainDatabase, kTempDatabase, kServiceAndEdi, kTraditionalOnly}};
    return {4, 8, {kMainDatabase, kTimeouts, kTempDatabase, kTempPasswordAndDriver, kServiceAndEdi}};
}

struct DBKindName {
    const char *type;
    int kind;
};
// Any other main database type, including the default "MSSQL", gives kind 0.
constexpr DBKindName kDBKinds[] = {{"ORACLE", 1}, {"DB2", 2}};

// The placeholders are data source, user, password, catalog and application name, in that order.
constexpr char kConnectString[] =
    "Provider=SQLOLEDB.1;Persist Security Info=True;Data Source=%1;User ID=%2;Password=%3;Initial Catalog=%4;"
    "Application Name=%5;Auto Translate=False";

Variant cellValue(const IniFile &ini, const DBSettingCell &cell, int codePage)
{
    const QString def = QLatin1String(cell.defaultValue);
    switch (cell.kind) {
    case CellKind::Fixed:
        // A Fixed cell reads nothing from the file: the default "1" becomes the integer 1.
        return def.toInt();
    case CellKind::Integer:
        return ini.readInteger(QLatin1String(cell.section), QLatin1String(cell.key), def.toInt());
    case CellKind::Port:
        // Ports are read within the same port limits as the client's server port.
        return ini.readInteger(QLatin1String(cell.section), QLatin1String(cell.key), def.toInt(), kLowestPort, kHighestPort);
    case CellKind::Password:
        // The stored text is decoded with the system code page, so an empty or missing value
        // follows DecodeSQLSa's edition rules.
        return DecodeSQLSa(ini.readString(QLatin1String(cell.section), QLatin1String(cell.key), def), codePage);
    case CellKind::Text:
        break;
    }
    return ini.readString(QLatin1String(cell.section), QLatin1String(cell.key), def);
}

} // namespace

TQuorvelIniS::TQuorvelIniS() : TQuorvelIniS(ProfileEnvironment::current()) {}

TQuorvelIniS::TQuorvelIniS(ProfileEnvironment environment)
    : TQuorvelIni(Kind{"ServerPath", "QuorvelS.ini", "S_PKG"}, std::move(environment))
{
    Load();
}

bool TQuorvelIniS::ReadKeys(const IniFile &ini)
{
    ReadDBSettings(ini);
    SetSupportCallBack(ini.readString(QLatin1String(kPasswordCtrl), QStringLiteral("SupportCallBack"), QStringLiteral("0")));
    ReadControlAddresses(ini);
    ComposeConnectStrings(ini);
    return true;
}

QString TQuorvelIniS::Cell(int row, int column) const
{
    return m_dbSettings.at(row, column).toString();
}

void TQuorvelIniS::ReadDBSettings(const IniFile &ini)
{
    const DBSettingsLayout l = layout();
    m_dbSettings = Variant::array({{0, l.rows}, {0, l.columns}});
    for (const auto &group : l.cellGroups)
        for (const DBSettingCell &cell : group)
            m_dbSettings.item(cell.row, cell.column) = cellValue(ini, cell, SystemCodePageNumber());
    // Cell (0,3) holds MainDBType, and a case-insensitive match decides the kind, e.g. "oracle"
    // gives 1.
    const QString dbType = Cell(0, 3);
    m_dbKind = 0;
    for (const DBKindName &k : kDBKinds)
        if (dbType.compare(QLatin1String(k.type), Qt::CaseInsensitive) == 0)
            m_dbKind = k.kind;
}

void TQuorvelIniS::ReadControlAddresses(const IniFile &ini)
{
    if (!edition().serverControlAddresses)
        return;
    // Cell (0,5) holds MainServerName, which is used when an address key is missing or blank.
    const QString mainServer = Cell(0, 5);
    const auto address = [&](const char *key) {
        const QString value = ini.readString(QLatin1String(kDBE), QLatin1String(key), QString()).trimmed();
        return value.isEmpty() ? mainServer : value;
    };
    m_systemControlAddress = address("SystemControlAddress");
    m_otherSystemControlAddress = address("OtherSystemControlAddress");
}

void TQuorvelIniS::ComposeConnectStrings(const IniFile &ini)
{
    if (!edition().serverWideDBSettings)
        return;
    const QString application = QStringLiteral("XQTServer");
    m_tempDBKind = ini.readString(QLatin1String(kDBE), QStringLiteral("TempDBKind"), QString());
    // One multi-argument substitution: a "%" inside a value is never read as a placeholder.
    m_mainConnectString = QLatin1String(kConnectString).arg(Cell(0, 5), Cell(0, 1), Cell(0, 2), Cell(0, 4), application);
    // The temporary string uses the temporary alias as data source and the temporary database
    // name, together with the main user and the decoded main password.
    m_tempConnectString = QLatin1String(kConnectString).arg(Cell(1, 0), Cell(0, 1), Cell(0, 2), Cell(1, 4), application);
}

} // namespace ravlinc
