#pragma once
// The server profile "QuorvelS.ini" of the server installation ("ServerPath").

#include "QuorvelIni.h"

#include "ravlinc/Variant.h"

#include <QHash>

namespace ravlinc {

class TQuorvelIniS : public TQuorvelIni {
public:
    TQuorvelIniS();
    explicit TQuorvelIniS(ProfileEnvironment environment);

    QString ServerPath() const { return InstallPath(); }
    // Rows 0 main database, 1 temporary database, 2 password-control service, 3 EDI database
    // (and 4 batch settings in the traditional build); cells not read stay unassigned.
    Variant DBSettings() const { return m_dbSettings; }
    // 0 other, 1 Oracle, 2 DB2.
    int DBKind() const { return m_dbKind; }
    QString SystemControlAddress() const { return m_systemControlAddress; }
    QString OtherSystemControlAddress() const { return m_otherSystemControlAddress; }
    // The traditional build's "TempDBKind" and its two connection strings; empty otherwise.
    QString TempDBKind() const { return m_tempDBKind; }
    QString MainConnectString() const { return m_mainConnectString; }
    QString TempConnectString() const { return m_tempConnectString; }

    // Replaces the contents of `list` with WorkDLLPaths.
    void GetWorkDLLPaths(QStringList &list) const { list = WorkDLLPaths(); }

protected:
    bool ReadKeys(const IniFile &ini) override;

private:
    void ReadDBSettings(const IniFile &ini);
    void ReadControlAddresses(const IniFile &ini);
    void ComposeConnectStrings(const IniFile &ini);
    QString Cell(int row, int column) const;

    Variant m_dbSettings;
    int m_dbKind = 0;
    QString m_systemControlAddress;
    QString m_otherSystemControlAddress;
    QString m_tempDBKind;
    QString m_mainConnectString;
    QString m_tempConnectString;
};

} // namespace ravlinc
