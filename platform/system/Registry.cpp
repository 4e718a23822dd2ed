/*
 * Builds a read-only registry either from registry-editor export text or as a flag that sends
 * every query to the Windows registry through QSettings. fromBytes walks the decoded lines, joins
 * continued hex data, tracks the current key as a folded path and stores each value under its
 * folded name in a two-level hash; a key header also creates its parents. fromFile goes through a
 * process-wide ParsedFileCache, and skipped lines become warnings without stopping the parse.
 */
#include "Registry.h"

#include "ParsedFileCache.h"

#include <QSettings>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>

namespace ravlinc {

namespace {

// Unlike profile text there is no code-page fallback: text without a byte-order mark is read as
// UTF-8.
QString decodeFileText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

// Reads a quoted text starting at `pos` (on the opening quote); `pos` ends after the closing quote.
std::optional<QString> readQuoted(const QString &line, qsizetype &pos)
{
    if (pos >= line.size() || line[pos] != QLatin1Char('"'))
        return std::nullopt;
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == QLatin1Char('\\') && pos + 1 < line.size()) {
            out += line[++pos];
        } else if (c == QLatin1Char('"')) {
            ++pos;
            return out;
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

bool isHexDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x80 && std::isxdigit(c.unicode());
    });
}

// A string or expandable string written as bytes ("hex(2):43,00,3a,00,00,00"): UTF-16LE up to
// its terminating zero. Strings are read as stored: variables are not expanded.
std::optional<QString> readUtf16Bytes(const QString &list)
{
    QByteArray bytes;
    // Each item must be exactly two hex digits, while empty items such as one after a trailing
    // comma are skipped; the decoded text stops at the first zero character, dropping it and all
    // after it.
    for (const QString &item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString pair = item.trimmed();
        if (pair.size() != 2 || !isHexDigits(pair))
            return std::nullopt;
        bytes += char(pair.toUInt(nullptr, 16));
    }
    QString text = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
    const qsizetype zero = text.indexOf(QChar(0));
    return zero < 0 ? text : text.left(zero);
}

// Parses the data after "=": a quoted string, dword:hhhhhhhh, a string written as bytes, or any
// other typed data.
std::optional<RegistryValue> readData(const QString &data)
{
    RegistryValue value;
    if (data.startsWith(QLatin1Char('"'))) {
        qsizetype pos = 0;
        auto text = readQuoted(data, pos);
        if (!text || !data.mid(pos).trimmed().isEmpty())
            return std::nullopt;
        value.text = *text;
        return value;
    }
    if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        const QString hex = data.mid(6).trimmed();
        bool ok = false;
        const uint n = hex.toUInt(&ok, 16);
        // Besides toUInt's own check the text must be only hex digits and at most eight of them,
        // so "00000000ff" is refused though its value would fit.
        if (!ok || !isHexDigits(hex) || hex.size() > 8)
            return std::nullopt;
        value.kind = RegistryValue::Kind::Dword;
        value.dword = n;
        // A dword's text is its decimal form, so text() gives "255" for dword:000000ff.
        value.text = QString::number(n);
        return value;
    }
    for (const char *prefix : {"hex(1):", "hex(2):"}) {
        if (data.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) {
            auto text = readUtf16Bytes(data.mid(7));
            if (!text)
                return std::nullopt;
            value.text = *text;
            return value;
        }
    }
    // Other hex forms are kept as kind Other with no data, so value() still reports the name as
    // present.
    if (data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
        value.kind = RegistryValue::Kind::Other;
        return value;
    }
    return std::nullopt;
}

} // namespace

Registry Registry::fromBytes(const QByteArray &bytes)
{
    Registry reg;
    const QStringList lines = decodeFileText(bytes).split(QLatin1Char('\n'));
    QString currentKey;  // folded; empty while outside a usable key
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        QString line = lines[i].trimmed();
        // Typed binary data continues over lines that end in a backslash.
        while (line.endsWith(QLatin1Char('\\')) && !line.startsWith(QLatin1Char('[')) && i + 1 < lines.size()
               && line.contains(QLatin1String("=hex"), Qt::CaseInsensitive)) {
            line.chop(1);
            line += lines[++i].trimmed();
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        // The header is skipped only on the first line; anywhere else it draws a warning like any
        // unparsable line.
        if (lineNumber == 1 && (line.startsWith(QLatin1String("Windows Registry Editor")) || line == QLatin1String("REGEDIT4")))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A deletion header "[-...]" and a malformed one both clear the current key, so values
            // under them are warned about as outside a key; only the malformed header itself is
            // warned about.
            if (!line.endsWith(QLatin1Char(']')) || line.startsWith(QLatin1String("[-"))) {
                if (!line.startsWith(QLatin1String("[-")))
                    reg.m_warnings << QStringLiteral("line %1: malformed key").arg(lineNumber);
                currentKey.clear();
                continue;
            }
            currentKey = fold(line.mid(1, line.size() - 2).trimmed());
            reg.addKeyWithParents(currentKey);
            continue;
        }
        if (currentKey.isEmpty()) {
            reg.m_warnings << QStringLiteral("line %1: value outside a key").arg(lineNumber);
            continue;
        }
        QString name;
        qsizetype pos = 0;
        if (line.startsWith(QLatin1Char('@'))) {
            pos = 1;
        } else if (auto quoted = readQuoted(line, pos)) {
            name = *quoted;
        } else {
            reg.m_warnings << QStringLiteral("line %1: malformed value name").arg(lineNumber);
            continue;
        }
        const QString rest = line.mid(pos).trimmed();
        if (!rest.startsWith(QLatin1Char('='))) {
            reg.m_warnings << QStringLiteral("line %1: missing \"=\"").arg(lineNumber);
            continue;
        }
        const QString data = rest.mid(1).trimmed();
        if (data == QLatin1String("-"))
            continue;  // a deletion: nothing to store
        auto value = readData(data);
        if (!value) {
            reg.m_warnings << QStringLiteral("line %1: malformed data").arg(lineNumber);
            continue;
        }
        // A later line with the same folded name replaces the earlier value, unlike profiles where
        // the first wins.
        reg.m_keys[currentKey].insert(fold(name), *value);
    }
    return reg;
}

// A key's parents exist too, as in the registry itself, even when the file writes only the key.
void Registry::addKeyWithParents(const QString &foldedPath)
{
    // Each backslash marks a parent, so "A\B\C" adds "a", "a\b" and "a\b\c"; a path starting with
    // a backslash gets no parents because the loop stops at 0.
    for (qsizetype end = foldedPath.indexOf(QLatin1Char('\\')); end > 0; end = foldedPath.indexOf(QLatin1Char('\\'), end + 1))
        m_keys[foldedPath.left(end)];
    m_keys[foldedPath];
}

Registry Registry::fromFile(const QString &path)
{
    // The store is read again by every profile reader and every object created by class name.
    static ParsedFileCache<Registry> cache;
    return cache.parsedFile(path, path, &Registry::fromBytes).value_or(Registry());
}

Registry Registry::system()
{
    const QString file = qEnvironmentVariable("RAVLINC_REGISTRY");
#ifdef Q_OS_WIN
    // An unset or empty variable selects the native registry; elsewhere it reaches fromFile, where
    // an empty path reads no bytes and gives an empty store.
    if (file.isEmpty()) {
        Registry native;
        native.m_native = true;
        return native;
    }
#endif
    return fromFile(file);
}

namespace {

// The Windows registry read through Qt's native settings, opened read-only per query.
bool nativeHasKey(const QString &keyPath)
{
    const QSettings key(keyPath, QSettings::NativeFormat);
    // A key counts as present only when it holds a value or a subkey, so an empty key reads as
    // missing.
    return !key.childKeys().isEmpty() || !key.childGroups().isEmpty();
}

std::optional<RegistryValue> nativeValue(const QString &keyPath, const QString &name)
{
    const QSettings key(keyPath, QSettings::NativeFormat);
    // QSettings names a key's default value "Default", so the empty name maps to it.
    const QString valueName = name.isEmpty() ? QStringLiteral("Default") : name;
    if (!key.contains(valueName))
        return std::nullopt;
    const QVariant data = key.value(valueName);
    RegistryValue value;
    // Integer variants become dwords and strings keep their text; any other type is kept only as
    // Other.
    if (data.typeId() == QMetaType::Int || data.typeId() == QMetaType::UInt) {
        value.kind = RegistryValue::Kind::Dword;
        value.dword = data.toUInt();
        value.text = QString::number(value.dword);
    } else if (data.typeId() == QMetaType::QString) {
        value.text = data.toString();
    } else {
        value.kind = RegistryValue::Kind::Other;
    }
    return value;
}

} // namespace

bool Registry::hasKey(const QString &keyPath) const
{
    if (m_native)
        return nativeHasKey(keyPath);
    return m_keys.contains(fold(keyPath));
}

std::optional<RegistryValue> Registry::value(const QString &keyPath, const QString &name) const
{
    if (m_native)
        return nativeValue(keyPath, name);
    const auto key = m_keys.constFind(fold(keyPath));
    if (key == m_keys.cend())
        return std::nullopt;
    const auto it = key->constFind(fold(name));
    if (it == key->cend())
        return std::nullopt;
    return *it;
}

QString Registry::text(const QString &keyPath, const QString &name) const
{
    const auto v = value(keyPath, name);
    return v ? v->text : QString();
}

} // namespace ravlinc
