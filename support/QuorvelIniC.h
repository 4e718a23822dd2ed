#pragma once
// The client profile "QuorvelC.ini" of the client installation ("ClientPath").

#include "QuorvelIni.h"

#include "ravlinc/Variant.h"

#include <QHash>

namespace ravlinc {

class TQuorvelIniC : public TQuorvelIni {
public:
    TQuorvelIniC();
    explicit TQuorvelIniC(ProfileEnvironment environment);

    QString ClientPath() const { return InstallPath(); }
    QString LangType() const { return Text(QStringLiteral("LangType")); }
    // Hosts and ports: item (0, n) the host text, item (1, n) the port of server n. Unassigned
    // (empty) when no server is configured.
    Variant ServerList() const { return m_serverList; }
    // A text key of "Client Components", "UserDefine" or "TaskMessageCenter Setting" by its key
    // name ("CreateGifBeforeSendEF", "CheckInterval", ...); empty when the edition lacks it.
    QString Text(const QString &key) const { return m_texts.value(key); }

protected:
    bool ReadKeys(const IniFile &ini) override;

private:
    bool BuildServerList(const IniFile &ini);

    Variant m_serverList;
    QHash<QString, QString> m_texts;
};

} // namespace ravlinc
