// profile client / profile server: the resolved profile as one JSON object keyed by the readers'
// property names, so that an administrator sees what the plug-in will use.
#include "AdminCommand.h"

#include "support/QuorvelIniC.h"
#include "support/QuorvelIniS.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace ravlinc;

namespace {

QJsonValue cellJson(const Variant &cell)
{
    switch (cell.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null:
        return QJsonValue::Null;
    case Variant::Type::Int:
        return qint64(cell.toInt());
    default:
        return cell.toString();
    }
}

// A two-dimensional variant array as rows of cells, the first index being the row.
QJsonArray rowsJson(const Variant &table)
{
    QJsonArray rows;
    for (int r = table.low(1); r <= table.high(1); ++r) {
        QJsonArray row;
        for (int c = table.low(2); c <= table.high(2); ++c)
            row.append(cellJson(table.at(r, c)));
        rows.append(row);
    }
    return rows;
}

// The server list is indexed (0 host / 1 port, server): one [host, port] per server.
QJsonValue serverListJson(const Variant &list)
{
    if (!list.isArray())
        return QJsonValue::Null;
    QJsonArray servers;
    for (int n = list.low(2); n <= list.high(2); ++n)
        servers.append(QJsonArray{cellJson(list.at(0, n)), cellJson(list.at(1, n))});
    return servers;
}

QJsonObject commonJson(const TQuorvelIni &ini)
{
    return {
        {"ProfilePath", ini.ProfilePath()},
        {"IniFileName", ini.IniFileName()},
        {"ProfileType", ini.ProfileType()},
        {"ProfileUser", ini.ProfileUser()},
        {"SysCodePage", ini.SysCodePage()},
        {"UICodePage", ini.UICodePage()},
        {"DBCodePage", ini.DBCodePage()},
        {"UIConvertMode", ini.UIConvertMode()},
        {"DBConvertMode", ini.DBConvertMode()},
        {"SupportCallBack", ini.SupportCallBack()},
        {"ProductVersion", ini.ProductVersion()},
        {"WorkDLLPaths", QJsonArray::fromStringList(ini.WorkDLLPaths())},
        {"ErrorCode", ini.ErrorCode()},
        {"LoadResult", ini.LoadResult()},
    };
}

// The common properties and the reader's own, on one line; skipped profile lines go to
// standard error so that the administrator can mend them.
QString profileLine(const TQuorvelIni &ini, const QJsonObject &own)
{
    for (const QString &warning : ini.Warnings())
        std::fprintf(stderr, "ravlinc-admin: warning: %s\n", warning.toLocal8Bit().constData());
    QJsonObject json = commonJson(ini);
    for (auto it = own.begin(); it != own.end(); ++it)
        json.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

QString clientProfile(const QStringList &)
{
    const TQuorvelIniC ini;
    return profileLine(ini, {{"ClientPath", ini.ClientPath()},
                             {"ServerList", serverListJson(ini.ServerList())},
                             {"LangType", ini.LangType()}});
}

QString serverProfile(const QStringList &)
{
    const TQuorvelIniS ini;
    return profileLine(ini, {{"ServerPath", ini.ServerPath()},
                             {"DBSettings", rowsJson(ini.DBSettings())},
                             {"DBKind", ini.DBKind()},
                             {"SystemControlAddress", ini.SystemControlAddress()},
                             {"OtherSystemControlAddress", ini.OtherSystemControlAddress()}});
}

const admin::AdminCommandRegistration registration{
    {{"profile", "client"}, "", "the resolved client profile (QuorvelC.ini) as JSON", 0, 0, clientProfile},
    {{"profile", "server"}, "", "the resolved server profile (QuorvelS.ini) as JSON", 0, 0, serverProfile},
};

} // namespace
