/*
 * Reads a profile in a fixed order. It resets the defaults, takes the installation directory from
 * the registry and picks the profile file, either the shared copy or a per-user copy, before
 * reading the common code-page keys and then the derived reader's own keys. The derived class
 * supplies the registry value, file name and package folder through Kind, and its keys through
 * ReadKeys. A failed step is recorded in LoadResult, and in ErrorCode where a code is set; later
 * steps are skipped.
 */
#include "QuorvelIni.h"

#include "ConvertModes.h"
#include "Edition.h"
#include "ProfilePath.h"
#include "QuorvelKey.h"
#include "platform/system/SystemFacts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ravlinc {

namespace {

constexpr const char *kTrueTexts[] = {"1", "Y", "YES", "TRUE"};

// The system code pages the profile tells apart; the simplified build reads any other as 437.
constexpr int kChineseCodePages[] = {936, 950};

// Example: 950 gives "950", while 1252 gives "437" when the edition asks for that fallback and
// "1252" otherwise.
QString sysCodePageText(int systemCodePage)
{
    for (int cp : kChineseCodePages)
        if (cp == systemCodePage)
            return QString::number(cp);
    return edition().sysCodePageFallback437 ? QStringLiteral("437") : QString::number(systemCodePage);
}

} // namespace

ProfileEnvironment ProfileEnvironment::current()
{
    return {Registry::system(), SystemFacts::ansiCodePage(), SystemFacts::loginName()};
}

TQuorvelIni::TQuorvelIni(const Kind &kind, ProfileEnvironment environment)
    : m_kind(kind), m_env(std::move(environment))
{
}

void TQuorvelIni::Load()
{
    // Load runs from a derived constructor body, where ReadKeys already dispatches to the derived
    // override rather than to the pure virtual.
    m_loadResult = LoadSteps();
}

bool TQuorvelIni::LoadSteps()
{
    ResetToDefaults();
    if (!ReadRegistry())
        return false;
    FindProfileFile();
    const IniFile ini = IniFile::fromFile(m_iniFileName, m_env.systemCodePage);
    for (const QString &warning : ini.warnings())
        m_warnings << QFileInfo(m_iniFileName).fileName() + QLatin1Char(' ') + warning;
    ReadCommonKeys(ini);
    const bool keysRead = ReadKeys(ini);
    // Conversion modes are recomputed before the failure check so they match the code pages just
    // read even when ReadKeys fails; work-DLL paths are filled only on success.
    ComputeConvertModes();
    if (!keysRead)
        return false;
    NormaliseWorkDLLPaths(ini);
    return true;
}

void TQuorvelIni::ResetToDefaults()
{
    m_errorCode.clear();
    m_installPath.clear();
    m_profilePath.clear();
    m_iniFileName.clear();
    m_workDLLPaths.clear();
    m_warnings.clear();
    m_profileType = QStringLiteral("0");
    m_profileUser = QStringLiteral("Default");
    m_uiCodePage = m_dbCodePage = edition().defaultCodePage;
    m_sysCodePage = sysCodePageText(m_env.systemCodePage);
    if (edition().uiCodePageFollowsSystem)
        m_uiCodePage = m_sysCodePage;
    m_supportCallBack = false;
    ComputeConvertModes();
}

bool TQuorvelIni::ReadRegistry()
{
    if (!m_env.registry.hasKey(QuorvelRegistryKey())) {
        SetErrorCode(kErrorNoRegistryKey);
        return false;
    }
    const QString profileType = m_env.registry.text(QuorvelRegistryKey(), QStringLiteral("ProfileType"));
    if (!profileType.isEmpty())
        m_profileType = profileType;
    m_installPath = NormalizeDirectory(m_env.registry.text(QuorvelRegistryKey(), QLatin1String(m_kind.pathValue)));
    // If the key exists but the path value is missing or empty, the load also fails, and ErrorCode
    // stays empty.
    return !m_installPath.isEmpty();
}

// A login name becomes a folder name: one that is empty or could lead elsewhere is not used.
bool TQuorvelIni::UsableLoginName() const
{
    const QString &name = m_env.loginName;
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String("..")) && !name.contains(QLatin1Char(':'));
}

void TQuorvelIni::FindProfileFile()
{
    m_profilePath = m_installPath;
    const QString fileName = QLatin1String(m_kind.fileName);
    const QString profileType = m_profileType.trimmed();
    const bool perUser = !profileType.isEmpty() && profileType != QLatin1String("0");
    if (perUser && UsableLoginName()) {
        // The login name is recorded even when the per-user file turns out to be missing and the
        // shared profile is used.
        m_profileUser = m_env.loginName;
        // Example: install "/opt/q/", an existing folder "profile" and login "ann" give
        // "/opt/q/profile/ann/".
        const QString userDir = m_installPath + FindNameIgnoringCase(m_installPath, QStringLiteral("Profile"))
            + QDir::separator() + m_env.loginName + QDir::separator();
        const QString userFile = userDir + FindNameIgnoringCase(userDir, fileName);
        if (QFileInfo(userFile).isFile())
            m_profilePath = userDir;
    }
    // The file name keeps the case found on disk; if no entry matches, the configured name is used
    // and the file may not exist.
    m_iniFileName = m_profilePath + FindNameIgnoringCase(m_profilePath, fileName);
}

void TQuorvelIni::ReadCommonKeys(const IniFile &ini)
{
    const QString codePage = QStringLiteral("CodePage");
    const QString uiDefault = edition().uiCodePageFollowsSystem ? m_sysCodePage : edition().defaultCodePage;
    m_productVersion = ini.readString(QStringLiteral("ProductVersion"), QStringLiteral("Version"), QString());
    m_uiCodePage = ini.readString(codePage, QStringLiteral("UICodePage"), uiDefault);
    m_dbCodePage = ini.readString(codePage, QStringLiteral("DBCodePage"), edition().defaultCodePage);
}

void TQuorvelIni::SetSupportCallBack(const QString &text)
{
    const QString upper = text.trimmed().toUpper();
    // The comparison is on trimmed upper-case text, so " yes " counts as true while "2" or "on"
    // counts as false.
    m_supportCallBack = std::any_of(std::begin(kTrueTexts), std::end(kTrueTexts),
                                    [&](const char *t) { return upper == QLatin1String(t); });
}

void TQuorvelIni::ComputeConvertModes()
{
    m_uiConvertMode = UIConvertModeFor(m_uiCodePage, m_sysCodePage);
    m_dbConvertMode = DBConvertModeFor(m_uiCodePage, m_dbCodePage);
}

void TQuorvelIni::NormaliseWorkDLLPaths(const IniFile &ini)
{
    m_workDLLPaths.clear();
    for (const IniEntry &entry : ini.sectionEntries(QStringLiteral("WorkDLLPath")))
        m_workDLLPaths << IncludeTrailingSeparator(ResolvePath(entry.value, m_installPath));
    if (m_workDLLPaths.isEmpty())
        m_workDLLPaths << m_installPath + QLatin1String(m_kind.packageFolder) + QDir::separator();
}

} // namespace ravlinc
