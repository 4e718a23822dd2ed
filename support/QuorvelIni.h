#pragma once
// What the client and server profile readers share: finding the installation through the
// registry, the profile file (shared or per user), code pages, conversion modes and the work-DLL
// directories. A reader reads everything when it is constructed and is read-only afterwards.

#include "platform/system/IniFile.h"
#include "platform/system/Registry.h"

#include <QString>
#include <QStringList>

namespace ravlinc {

// Where a reader gets its facts; current() is the machine's.
struct ProfileEnvironment {
    Registry registry;
    int systemCodePage = 1252;
    QString loginName;

    static ProfileEnvironment current();
};

class TQuorvelIni {
public:
    virtual ~TQuorvelIni() = default;

    QString ProfilePath() const { return m_profilePath; }
    QString IniFileName() const { return m_iniFileName; }
    QString ProfileType() const { return m_profileType; }
    QString ProfileUser() const { return m_profileUser; }
    QString SysCodePage() const { return m_sysCodePage; }
    QString UICodePage() const { return m_uiCodePage; }
    QString DBCodePage() const { return m_dbCodePage; }
    int UIConvertMode() const { return m_uiConvertMode; }
    int DBConvertMode() const { return m_dbConvertMode; }
    bool SupportCallBack() const { return m_supportCallBack; }
    QString ProductVersion() const { return m_productVersion; }
    QStringList WorkDLLPaths() const { return m_workDLLPaths; }
    QString ErrorCode() const { return m_errorCode; }
    // What Load returned.
    bool LoadResult() const { return m_loadResult; }
    // The profile file's lines that were skipped: "QuorvelC.ini line 8: no \"=\"".
    QStringList Warnings() const { return m_warnings; }

    static constexpr const char *kErrorNoRegistryKey = "E;000015";
    static constexpr const char *kErrorNoServer = "E;000016";

protected:
    struct Kind {
        const char *pathValue;      // "ClientPath"
        const char *fileName;       // "QuorvelC.ini"
        const char *packageFolder;  // "C_PKG"
    };
    TQuorvelIni(const Kind &kind, ProfileEnvironment environment);

    // Runs the whole reading; derived constructors call it once.
    void Load();
    // The installation directory, ending with a separator (ClientPath or ServerPath).
    QString InstallPath() const { return m_installPath; }
    // The system code page as a number, for texts stored in it.
    int SystemCodePageNumber() const { return m_env.systemCodePage; }
    // The reader's own keys; false (with ErrorCode set) stops the load as a failure.
    virtual bool ReadKeys(const IniFile &ini) = 0;

    void SetSupportCallBack(const QString &text);
    void SetErrorCode(const char *code) { m_errorCode = QLatin1String(code); }

private:
    bool LoadSteps();
    void ResetToDefaults();
    bool ReadRegistry();
    void FindProfileFile();
    void ReadCommonKeys(const IniFile &ini);
    void ComputeConvertModes();
    void NormaliseWorkDLLPaths(const IniFile &ini);
    bool UsableLoginName() const;

    Kind m_kind;
    ProfileEnvironment m_env;
    QString m_installPath;
    QString m_profilePath;
    QString m_iniFileName;
    QString m_profileType;
    QString m_profileUser;
    QString m_sysCodePage;
    QString m_uiCodePage;
    QString m_dbCodePage;
    int m_uiConvertMode = 0;
    int m_dbConvertMode = 0;
    bool m_supportCallBack = false;
    QString m_productVersion;
    QStringList m_workDLLPaths;
    QString m_errorCode;
    bool m_loadResult = false;
    QStringList m_warnings;
};

} // namespace ravlinc
