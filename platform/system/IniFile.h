#pragma once
// A read-only profile (INI) file with the Windows profile semantics: section names, keys and
// values trimmed, names compared without regard to case, ";" comment lines, a value in
// matching quotes loses them, and the first of duplicate keys wins for a single read, while a
// whole-section read keeps every line in file order. A section written twice is one section.
// Text is UTF-8 (with or without BOM), UTF-16 with BOM, or else the system code page.
// A malformed line is skipped and named in warnings(); a missing file is an empty profile.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ravlinc {

struct IniEntry {
    QString key;
    QString value;
};

class IniFile {
public:
    static IniFile fromFile(const QString &path);
    static IniFile fromFile(const QString &path, int systemCodePage);
    static IniFile fromBytes(const QByteArray &bytes, int systemCodePage);

    bool hasSection(const QString &section) const;
    std::optional<QString> value(const QString &section, const QString &key) const;
    QString readString(const QString &section, const QString &key, const QString &def) const;
    // A decimal or hexadecimal ("$1F", "0x1F") whole number; anything else, including a
    // number too large for an int, gives `def`.
    int readInteger(const QString &section, const QString &key, int def) const;
    // The same, where a number outside minimum..maximum (a port of 70000) gives `def` too.
    int readInteger(const QString &section, const QString &key, int def, int minimum, int maximum) const;
    // Every entry of the section, duplicates included, in file order.
    QList<IniEntry> sectionEntries(const QString &section) const;
    // Section names as written (the first spelling), in file order.
    QStringList sections() const;

    QStringList warnings() const { return m_warnings; }

private:
    struct Section {
        QString name;
        QList<IniEntry> entries;
        QHash<QString, qsizetype> firstByKey;  // folded key -> index in entries
    };
    qsizetype sectionIndex(const QString &name);
    void parseLine(const QString &line, int lineNumber, qsizetype &current);

    QList<Section> m_sections;
    QHash<QString, qsizetype> m_sectionByName;  // folded name -> index in m_sections
    QStringList m_warnings;
};

// Parses a whole number the way profile readers accept it: optional sign, decimal digits or a
// "$"/"0x" hexadecimal form; std::nullopt when the text is not one or does not fit an int.
std::optional<int> parseProfileInteger(const QString &text);

} // namespace ravlinc
