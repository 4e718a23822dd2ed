// The client and server profiles are files the administrator edits: both readers, in every
// edition, must read any bytes as a profile without crashing, keeping the defaults for what
// they cannot use.
#include "support/Edition.h"
#include "support/QuorvelIniC.h"
#include "support/QuorvelIniS.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace ravlinc;

namespace {

// One installation for the whole run: the client and the server folder, each holding the
// profile under test, named by a registry of its own.
class Installation {
public:
    Installation()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("client"));
        QDir(m_dir.path()).mkpath(QStringLiteral("server"));
    }

    void writeProfiles(const QByteArray &bytes) const
    {
        write(QStringLiteral("client/QuorvelC.ini"), bytes);
        write(QStringLiteral("server/QuorvelS.ini"), bytes);
    }

    ProfileEnvironment environment(int codePage) const
    {
        const QByteArray reg = "Windows Registry Editor Version 5.00\r\n\r\n"
                               "[HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel]\r\n\"ClientPath\"=\""
            + escaped(m_dir.filePath(QStringLiteral("client"))) + "\"\r\n\"ServerPath\"=\""
            + escaped(m_dir.filePath(QStringLiteral("server"))) + "\"\r\n";
        return {Registry::fromBytes(reg), codePage, QStringLiteral("fuzz")};
    }

private:
    static QByteArray escaped(const QString &path)
    {
        return QDir::toNativeSeparators(path).toUtf8().replace("\\", "\\\\").replace("\"", "\\\"");
    }

    void write(const QString &relative, const QByteArray &bytes) const
    {
        QFile file(m_dir.filePath(relative));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            __builtin_trap();
    }

    QTemporaryDir m_dir;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Installation installation;
    installation.writeProfiles(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const Edition *edition : {&Edition::v90(), &Edition::v70(), &Edition::v72()}) {
        setEdition(*edition);
        const TQuorvelIniC client(installation.environment(936));
        const TQuorvelIniS server(installation.environment(950));
        // The registry names both folders: the server profile always loads, the client's
        // only fails for want of a server, and says so.
        if (!server.LoadResult() || server.WorkDLLPaths().isEmpty())
            __builtin_trap();
        if (!client.LoadResult() && client.ErrorCode() != QLatin1String(TQuorvelIni::kErrorNoServer))
            __builtin_trap();
        (void)client.ServerList().debugText();
        (void)server.DBSettings().debugText();
    }
    return 0;
}
