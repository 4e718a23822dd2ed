/*
 * Reads the client profile. Once the base reader has found the file, ReadKeys fills the text table
 * from kClientTexts, sets the callback flag from "Server Information" and builds the server list.
 * An empty host list fails the whole load.
 */
#include "QuorvelIniC.h"

#include "ProfileKeys.h"

namespace ravlinc {

namespace {

// Each row gives section, key and default text; rows naming an Edition member depend on that
// setting, and Text returns empty for keys the edition lacks.
constexpr ProfileTextKey kClientTexts[] = {
    {"Client Components", "LangType", "ENG"},
    {"Client Components", "PDMCOMPANY", "", &Edition::clientPdmKeys},
    {"Client Components", "PDMInstallPath", "", &Edition::clientPdmKeys},
    {"Client Components", "PDMDataPath", "", &Edition::clientPdmKeys},
    {"UserDefine", "CreateGifBeforeSendEF", "Y", &Edition::clientExtraSections},
    {"TaskMessageCenter Setting", "AutoCheckNewMsg", "1", &Edition::clientExtraSections},
    {"TaskMessageCenter Setting", "CheckInterval", "1", &Edition::clientExtraSections},
    {"TaskMessageCenter Setting", "PopupMsg", "1", &Edition::clientExtraSections},
    {"TaskMessageCenter Setting", "LoginCheck", "0", &Edition::clientExtraSections},
};

constexpr QLatin1String kServerSection("Server Information");
constexpr int kDefaultServerPort = 211;

} // namespace

TQuorvelIniC::TQuorvelIniC() : TQuorvelIniC(ProfileEnvironment::current()) {}

TQuorvelIniC::TQuorvelIniC(ProfileEnvironment environment)
    : TQuorvelIni(Kind{"ClientPath", "QuorvelC.ini", "C_PKG"}, std::move(environment))
{
    Load();
}

bool TQuorvelIniC::ReadKeys(const IniFile &ini)
{
    m_texts = ReadProfileTexts(ini, kClientTexts);
    SetSupportCallBack(ini.readString(kServerSection, QStringLiteral("SupportCallBack"), QStringLiteral("0")));
    return BuildServerList(ini);
}

bool TQuorvelIniC::BuildServerList(const IniFile &ini)
{
    QString hosts = ini.readString(kServerSection, QStringLiteral("ComputerName"), QStringLiteral("127.0.0.1")).trimmed();
    // Only one trailing semicolon is dropped, so "srv1;srv2;" gives two hosts; pieces are not
    // trimmed, and an inner ";;" yields an empty host.
    if (hosts.endsWith(QLatin1Char(';')))
        hosts.chop(1);
    if (hosts.isEmpty()) {
        SetErrorCode(kErrorNoServer);
        return false;
    }
    // A single port, read within the port limits, is stored for every host.
    const int port = ini.readInteger(kServerSection, QStringLiteral("ServerPort"), kDefaultServerPort, kLowestPort, kHighestPort);
    const QStringList pieces = hosts.split(QLatin1Char(';'));
    m_serverList = Variant::array({{0, 2}, {0, int(pieces.size())}});
    for (int i = 0; i < pieces.size(); ++i) {
        m_serverList.item(0, i) = pieces[i];
        m_serverList.item(1, i) = port;
    }
    return true;
}

} // namespace ravlinc
