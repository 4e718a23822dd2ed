/*
 * Wraps one QLibrary held by a unique pointer: load builds a list of paths, the name as a path,
 * then search and application directories, then bare file names for the system loader, and keeps
 * the first that loads. A failed load leaves no library and an error joining every attempt's
 * message, so resolve and fileName give null and empty.
 */
#include "Library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace ravlinc {

Library::Library() = default;
Library::~Library()
{
    if (m_lib && m_lib->isLoaded())
        m_lib->unload();
}
Library::Library(Library &&) noexcept = default;
Library &Library::operator=(Library &&) noexcept = default;

// A directory part and one known suffix in any case are removed before this platform's suffix is
// added: "Glyfra.DLL" on Linux gives Glyfra.so and libGlyfra.so.
QStringList Library::candidateFileNames(const QString &name)
{
    QString base = QFileInfo(name).fileName();
    for (const char *suffix : {".dll", ".so", ".dylib"}) {
        if (base.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) {
            base.chop(int(qstrlen(suffix)));
            break;
        }
    }
#if defined(Q_OS_WIN)
    return {base + QStringLiteral(".dll")};
#elif defined(Q_OS_MACOS)
    return {base + QStringLiteral(".dylib"), QStringLiteral("lib") + base + QStringLiteral(".dylib")};
#else
    return {base + QStringLiteral(".so"), QStringLiteral("lib") + base + QStringLiteral(".so")};
#endif
}

bool Library::load(const QString &name, const QStringList &searchDirs)
{
    // Starting clean means a failed call never leaves an earlier library or error behind.
    m_lib.reset();
    m_error.clear();
    QStringList tries;
    const QFileInfo asGiven(name);
    if (asGiven.isAbsolute() || name.contains(QLatin1Char('/')))
        tries << name;
    QStringList dirs = searchDirs;
    if (QCoreApplication::instance())
        dirs << QCoreApplication::applicationDirPath()
             << QCoreApplication::applicationDirPath() + QStringLiteral("/../lib");
    const QStringList files = candidateFileNames(name);
    // Only files that exist are added here, before the bare names.
    for (const QString &dir : dirs)
        for (const QString &file : files)
            if (QFileInfo::exists(QDir(dir).filePath(file)))
                tries << QDir(dir).filePath(file);
    tries << files;  // the system's library path

    QStringList errors;
    for (const QString &path : tries) {
        auto lib = std::make_unique<QLibrary>(path);
        if (lib->load()) {
            m_lib = std::move(lib);
            return true;
        }
        errors << lib->errorString();
    }
    m_error = QStringLiteral("cannot load %1: %2").arg(name, errors.join(QStringLiteral("; ")));
    return false;
}

bool Library::isLoaded() const
{
    return m_lib && m_lib->isLoaded();
}

QFunctionPointer Library::resolve(const char *symbol) const
{
    return isLoaded() ? m_lib->resolve(symbol) : nullptr;
}

QString Library::fileName() const
{
    return m_lib ? m_lib->fileName() : QString();
}

} // namespace ravlinc
