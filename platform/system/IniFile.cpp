/*
 * Parses profile text into sections kept in file order, each holding its entries in order plus a
 * case-folded index to the first entry of each key, with a second hash from folded section name to
 * position. fromBytes decodes the whole text and feeds each trimmed line to parseLine, which
 * carries the current section index from one call to the next. fromFile reads through a
 * process-wide ParsedFileCache, so unchanged bytes are not parsed again.
 */
#include "IniFile.h"

#include "CodePage.h"
#include "ParsedFileCache.h"
#include "SystemFacts.h"

#include <QStringDecoder>

#include <limits>

namespace ravlinc {

namespace {

QString fold(const QString &s)
{
    return s.toCaseFolded();
}

// A leading byte-order mark chooses the decoding and is dropped; without one, text valid as UTF-8
// is taken as UTF-8 and anything else falls back to the system code page.
QString decodeProfileText(const QByteArray &bytes, int systemCodePage)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    if (CodePage::isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return CodePage::toUnicode(bytes, systemCodePage);
}

// GetPrivateProfileString drops one pair of matching quotes around a value.
QString unquoted(const QString &value)
{
    // Both ends must be the same quote sign: "'x'" loses its quotes, "'x"" keeps them, and a
    // single quote alone stays because of the size check.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

std::optional<int> parseProfileInteger(const QString &text)
{
    QString digits = text.trimmed();
    bool negative = false;
    // One sign may come before the hexadecimal prefix: "-$1F" gives -31, while "$-1F" fails the
    // digit check below.
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        negative = digits.front() == QLatin1Char('-');
        digits.remove(0, 1);
    }
    int base = 10;
    if (digits.startsWith(QLatin1Char('$'))) {
        base = 16;
        digits.remove(0, 1);
    } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits.remove(0, 2);
    }
    // Only digits of the base: no inner signs, blanks or a second prefix.
    if (digits.isEmpty())
        return std::nullopt;
    // Only ASCII digits pass, so other Unicode digits that isDigit accepts are refused.
    for (const QChar c : digits)
        if (!(c.isDigit() && c.unicode() < 0x80) && !(base == 16 && QStringLiteral("abcdefABCDEF").contains(c)))
            return std::nullopt;
    bool ok = false;
    const qlonglong magnitude = digits.toLongLong(&ok, base);
    // The magnitude is parsed as 64 bits and negated before the range check, so "-2147483648" fits
    // while "2147483648" gives nullopt.
    const qlonglong n = negative ? -magnitude : magnitude;
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(n);
}

IniFile IniFile::fromFile(const QString &path)
{
    return fromFile(path, SystemFacts::ansiCodePage());
}

IniFile IniFile::fromFile(const QString &path, int systemCodePage)
{
    // Profiles are read by every reader constructed, several times per window opened.
    static ParsedFileCache<IniFile> cache;
    // The key joins path and code page because the same bytes decode differently under another
    // code page; a missing file gives an empty profile.
    return cache
        .parsedFile(path, path + QLatin1Char('\n') + QString::number(systemCodePage),
                    [systemCodePage](const QByteArray &bytes) { return fromBytes(bytes, systemCodePage); })
        .value_or(IniFile());
}

IniFile IniFile::fromBytes(const QByteArray &bytes, int systemCodePage)
{
    IniFile ini;
    const QString text = decodeProfileText(bytes, systemCodePage);
    qsizetype current = -1;  // index of the section being read
    int lineNumber = 0;
    // Splitting on newline alone leaves a carriage return at each line end, which trimmed() then
    // removes.
    for (const QStringView raw : QStringView(text).split(QLatin1Char('\n'))) {
        ++lineNumber;
        ini.parseLine(raw.trimmed().toString(), lineNumber, current);
    }
    return ini;
}

qsizetype IniFile::sectionIndex(const QString &name)
{
    const QString key = fold(name);
    const auto it = m_sectionByName.constFind(key);
    if (it != m_sectionByName.cend())
        return *it;
    // A new section takes the next index and keeps its first spelling; a later header with the
    // same folded name returns the existing index, so both merge into one section.
    m_sectionByName.insert(key, m_sections.size());
    m_sections.append(Section{name, {}, {}});
    return m_sections.size() - 1;
}

void IniFile::parseLine(const QString &line, int lineNumber, qsizetype &current)
{
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
        return;
    if (line.startsWith(QLatin1Char('['))) {
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        if (close < 0) {
            m_warnings << QStringLiteral("line %1: section header without \"]\"").arg(lineNumber);
            // Clearing the section makes the entries after a broken header warnings instead of
            // landing in the previous section.
            current = -1;
            return;
        }
        current = sectionIndex(line.mid(1, close - 1).trimmed());
        return;
    }
    if (current < 0) {
        m_warnings << QStringLiteral("line %1: entry outside a section").arg(lineNumber);
        return;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0) {
        m_warnings << QStringLiteral("line %1: %2").arg(lineNumber).arg(eq < 0 ? "no \"=\"" : "empty key");
        return;
    }
    Section &section = m_sections[current];
    const QString key = line.left(eq).trimmed();
    const QString folded = fold(key);
    // Only the first occurrence of a key is indexed, so value() answers with it, while every
    // occurrence is still appended for sectionEntries.
    if (!section.firstByKey.contains(folded))
        section.firstByKey.insert(folded, section.entries.size());
    section.entries.append(IniEntry{key, unquoted(line.mid(eq + 1).trimmed())});
}

bool IniFile::hasSection(const QString &section) const
{
    return m_sectionByName.contains(fold(section.trimmed()));
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const auto s = m_sectionByName.constFind(fold(section.trimmed()));
    if (s == m_sectionByName.cend())
        return std::nullopt;
    const Section &sec = m_sections[*s];
    const auto e = sec.firstByKey.constFind(fold(key.trimmed()));
    if (e == sec.firstByKey.cend())
        return std::nullopt;
    return sec.entries[*e].value;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    return value(section, key).value_or(def);
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    const auto text = value(section, key);
    return text ? parseProfileInteger(*text).value_or(def) : def;
}

int IniFile::readInteger(const QString &section, const QString &key, int def, int minimum, int maximum) const
{
    const int n = readInteger(section, key, def);
    // The range is inclusive, and `def` itself is returned unchecked even when it lies outside it.
    return n >= minimum && n <= maximum ? n : def;
}

QList<IniEntry> IniFile::sectionEntries(const QString &section) const
{
    const auto s = m_sectionByName.constFind(fold(section.trimmed()));
    return s == m_sectionByName.cend() ? QList<IniEntry>() : m_sections[*s].entries;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &s : m_sections)
        names << s.name;
    return names;
}

} // namespace ravlinc
