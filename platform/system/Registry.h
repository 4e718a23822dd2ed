#pragma once
// The read-only registry store. On Windows the real registry; elsewhere a file in the format
// the Windows registry editor exports, named by the environment variable RAVLINC_REGISTRY.
// Key paths start with the root name ("HKEY_LOCAL_MACHINE\Software\XQT\Quorvel"); keys and
// value names compare without regard to case. A missing or unreadable file is an empty store.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace ravlinc {

struct RegistryValue {
    enum class Kind { String, Dword, Other };
    Kind kind = Kind::String;
    QString text;       // strings; dwords as decimal text
    quint32 dword = 0;  // dwords
};

class Registry {
public:
    // The store this process is configured with: the file named by RAVLINC_REGISTRY, or on
    // Windows, when that is not set, the system's own registry.
    static Registry system();
    static Registry fromFile(const QString &path);
    // Parses exported text (UTF-16LE with BOM, or UTF-8 with or without BOM).
    static Registry fromBytes(const QByteArray &bytes);

    bool hasKey(const QString &keyPath) const;
    // The default value of a key is named "" (written "@" in the file).
    std::optional<RegistryValue> value(const QString &keyPath, const QString &name) const;
    // The string (or dword as text) of a value; empty when absent.
    QString text(const QString &keyPath, const QString &name) const;

    // "line N: reason" for every line that was skipped.
    QStringList warnings() const { return m_warnings; }

private:
    static QString fold(const QString &s) { return s.toCaseFolded(); }
    void addKeyWithParents(const QString &foldedPath);
    // folded key path -> (folded value name -> value)
    QHash<QString, QHash<QString, RegistryValue>> m_keys;
    bool m_native = false;  // answers come from the Windows registry itself
    QStringList m_warnings;
};

} // namespace ravlinc
