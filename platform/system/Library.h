#pragma once
// A shared library loaded by the name the installation knows it by ("Zudozizuve.dll"),
// with exports resolved by name. Unloaded when the object goes.

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QLibrary;

namespace ravlinc {

class Library {
public:
    Library();
    ~Library();
    Library(Library &&) noexcept;
    Library &operator=(Library &&) noexcept;

    // Loads `name`: a path, or a bare name with or without a Windows suffix, looked up in
    // `searchDirs`, then beside this process, then in the system's library path.
    bool load(const QString &name, const QStringList &searchDirs = {});
    bool isLoaded() const;
    QFunctionPointer resolve(const char *symbol) const;
    template <typename Fn>
    Fn resolveAs(const char *symbol) const { return reinterpret_cast<Fn>(resolve(symbol)); }
    QString fileName() const;
    QString errorString() const { return m_error; }

    // The file names tried for `name` on this platform, in order ("Glyfra.dll" -> Glyfra.so, libGlyfra.so).
    static QStringList candidateFileNames(const QString &name);

private:
    std::unique_ptr<QLibrary> m_lib;
    QString m_error;
};

} // namespace ravlinc
