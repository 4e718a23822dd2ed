/*
 * Implements TStrings as whole-list reads and writes. Each operation reads list(), edits the copy
 * and stores it with setList, which goes to the writer when one is set and to the own list
 * otherwise. A view on a control's items therefore always sees and changes that control's current
 * items, at the cost of a full copy on each call.
 */
#include "platform/widgets/Strings.h"

#include <QRegularExpression>

namespace ravlinc {

const ClassInfo &TStrings::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TStrings"), &TPersistent::staticClassInfo(),
                                {prop::string(QStringLiteral("CommaText"), &TStrings::CommaText, &TStrings::SetCommaText),
                                 prop::readOnly(QStringLiteral("Count"), PropertyKind::Integer, &TStrings::Count),
                                 prop::string(QStringLiteral("Text"), &TStrings::Text, &TStrings::SetText)});
    return info;
}

void TStrings::setList(const QStringList &lines)
{
    // With a writer set, the own list is left untouched.
    if (m_writer)
        m_writer(lines);
    else
        m_own = lines;
}

QString TStrings::Strings(int index) const
{
    const QStringList lines = list();
    // An index out of range gives an empty text; SetStrings and Delete ignore such an index.
    return index >= 0 && index < lines.size() ? lines[index] : QString();
}

void TStrings::SetStrings(int index, const QString &text)
{
    QStringList lines = list();
    if (index >= 0 && index < lines.size()) {
        lines[index] = text;
        setList(lines);
    }
}

int TStrings::Add(const QString &text)
{
    QStringList lines = list();
    lines << text;
    setList(lines);
    // Returns the index of the new last line: 3 when the list held three lines before.
    return int(lines.size()) - 1;
}

void TStrings::Insert(int index, const QString &text)
{
    QStringList lines = list();
    // The index is clamped: -5 inserts at the front, and an index past the end appends.
    lines.insert(qBound(0, index, int(lines.size())), text);
    setList(lines);
}

void TStrings::Delete(int index)
{
    QStringList lines = list();
    if (index >= 0 && index < lines.size()) {
        lines.removeAt(index);
        setList(lines);
    }
}

int TStrings::IndexOf(const QString &text) const
{
    const QStringList lines = list();
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TStrings::Text() const
{
    QString text;
    // Each line, the last one too, ends with CR LF, and an empty list gives an empty text.
    for (const QString &line : list())
        text += line + QLatin1String("\r\n");
    return text;
}

void TStrings::SetText(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(breaks);
    // Dropping one trailing empty piece makes "a\r\nb\r\n" give two lines, so Text round-trips.
    // Empty text gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    setList(lines);
}

QString TStrings::CommaText() const
{
    QStringList quoted;
    for (const QString &line : list()) {
        // Lines that are empty or contain whitespace, commas or quotes are quoted, with inner
        // quotes doubled: a"b becomes "a""b".
        const bool plain = !line.isEmpty() && !line.contains(QRegularExpression(QStringLiteral("[\\s,\"]")));
        quoted << (plain ? line : QLatin1Char('"') + QString(line).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"'));
    }
    return quoted.join(QLatin1Char(','));
}

void TStrings::SetCommaText(const QString &text)
{
    QStringList lines;
    int i = 0;
    const int n = int(text.size());
    while (i < n) {
        // Commas and whitespace between items are skipped, so empty unquoted items vanish: "a,,b"
        // gives two lines, and only "" yields an empty line.
        while (i < n && (text[i] == QLatin1Char(',') || text[i].isSpace()))
            ++i;
        if (i >= n)
            break;
        QString item;
        if (text[i] == QLatin1Char('"')) {
            for (++i; i < n; ++i) {
                if (text[i] == QLatin1Char('"')) {
                    // Inside quotes, a doubled quote stands for one quote character, and a quote
                    // left unclosed runs to the end of the text.
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"'))
                        ++i;
                    else {
                        ++i;
                        break;
                    }
                }
                item += text[i];
            }
        } else {
            // An unquoted item ends at a comma or at any whitespace, so a b gives two lines.
            while (i < n && text[i] != QLatin1Char(',') && !text[i].isSpace())
                item += text[i++];
        }
        lines << item;
    }
    setList(lines);
}

} // namespace ravlinc
