/*
 * Parses form resource text line by line into a tree of objects with their properties. Parser
 * keeps a stack of open objects. A header pushes one; "end" pops it into its parent's children, or
 * into the top-level objects when the stack empties; an assignment adds a property to the
 * innermost open object. readValue classifies a value by its first character, with readQuoted
 * decoding quoted segments and #-codes and readList gathering a parenthesised list. An unreadable
 * line becomes a problem with its 1-based number, and parsing goes on.
 */
#include "platform/forms/FormResource.h"

#include <QRegularExpression>

#include <optional>

namespace ravlinc {

namespace {

// Reads 'quoted'#13'segments' into one text; nothing when malformed.
std::optional<QString> readQuoted(QStringView s, qsizetype &i)
{
    // On return `i` points just past what was consumed. Segments joined by spaces or "+"
    // concatenate, e.g. 'a'#13#10'b' gives a, CR, LF, b. Reading stops without error at any other
    // character; callers check where it stopped.
    QString text;
    while (i < s.size()) {
        if (s[i] == u'\'') {
            for (++i;; ++i) {
                if (i >= s.size())
                    return std::nullopt;
                if (s[i] == u'\'') {
                    // A doubled quote inside a segment is one literal quote: 'It''s' gives It's.
                    if (i + 1 < s.size() && s[i + 1] == u'\'') {
                        text += u'\'';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += s[i];
            }
        } else if (s[i] == u'#') {
            qsizetype j = i + 1;
            while (j < s.size() && s[j].isDigit())
                ++j;
            bool ok = false;
            const uint code = s.mid(i + 1, j - i - 1).toUInt(&ok);
            // A "#" without digits fails toUInt; codes above 0xFFFF cannot be one UTF-16 unit and
            // make the value malformed.
            if (!ok || code > 0xFFFF)
                return std::nullopt;
            text += QChar(char16_t(code));
            i = j;
        } else if (s[i] == u'+' || s[i].isSpace()) {
            ++i;
        } else {
            break;
        }
    }
    return text;
}

std::optional<ResourceValue> readList(QStringView s)
{
    ResourceValue value{ResourceValue::List, {}, {}};
    // Starts at 1 to skip "(". Items may be separated by commas or spaces, so ('a' 'b') is one
    // item "ab" because readQuoted joins segments. "()" gives an empty list. Anything after ")"
    // rejects the whole value.
    qsizetype i = 1;
    for (;;) {
        while (i < s.size() && (s[i].isSpace() || s[i] == u','))
            ++i;
        if (i >= s.size())
            return std::nullopt;
        if (s[i] == u')')
            return i + 1 == s.size() ? std::optional(value) : std::nullopt;
        if (s[i] != u'\'' && s[i] != u'#')
            return std::nullopt;
        const auto item = readQuoted(s, i);
        if (!item)
            return std::nullopt;
        value.items << *item;
    }
}

std::optional<ResourceValue> readValue(QStringView s)
{
    if (s.isEmpty())
        return std::nullopt;
    if (s.front() == u'\'' || s.front() == u'#') {
        qsizetype i = 0;
        const auto text = readQuoted(s, i);
        // A text value must use the whole string: 'a' x is rejected.
        if (!text || i != s.size())
            return std::nullopt;
        return ResourceValue{ResourceValue::Text, *text, {}};
    }
    if (s.front() == u'(')
        return readList(s);
    if (s.front() == u'[')
        return s.back() == u']' ? std::optional(ResourceValue{ResourceValue::Set, s.toString(), {}}) : std::nullopt;
    // An optional sign or "$", then word characters and dots: -13, $FF, clBtnFace, True.
    static const QRegularExpression word(QStringLiteral("^[-+$]?[\\w.]+$"));
    if (!word.match(s).hasMatch())
        return std::nullopt;
    return ResourceValue{ResourceValue::Word, s.toString(), {}};
}

class Parser {
public:
    FormResource run(const QString &text)
    {
        // Trimming each line also drops the CR of CR LF files. Numbers are 1-based.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int n = 0; n < lines.size(); ++n)
            readLine(QStringView(lines[n]).trimmed(), n + 1);
        // Objects still open at the end are reported at their header line and then closed, so
        // their contents are kept.
        while (!m_open.isEmpty()) {
            problem(m_open.last().line, QStringLiteral("object %1 has no end").arg(m_open.last().name));
            closeObject();
        }
        return std::move(m_result);
    }

private:
    void readLine(QStringView line, int number)
    {
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u"//"))
            return;
        static const QRegularExpression header(QStringLiteral("^(object|inherited)\\s+(\\w+)\\s*:\\s*(\\w+)$"),
                                               QRegularExpression::CaseInsensitiveOption);
        // The value is the rest of this one line, so a list must close on the line it starts.
        static const QRegularExpression assignment(QStringLiteral("^([\\w]+(?:\\.[\\w]+)*)\\s*=\\s*(.*)$"));
        if (const auto m = header.match(line); m.hasMatch())
            return openObject(m, number);
        if (line.compare(u"end", Qt::CaseInsensitive) == 0)
            return m_open.isEmpty() ? problem(number, QStringLiteral("end without object")) : closeObject();
        if (const auto m = assignment.match(line); m.hasMatch())
            return assign(m.captured(1), m.capturedView(2).trimmed(), number);
        problem(number, QStringLiteral("not understood: %1").arg(line));
    }

    void openObject(const QRegularExpressionMatch &m, int number)
    {
        ResourceObject object;
        object.inherited = m.captured(1).compare(QLatin1String("inherited"), Qt::CaseInsensitive) == 0;
        object.name = m.captured(2);
        object.className = m.captured(3);
        object.line = number;
        m_open << object;
    }

    // An object is attached only when closed, so it arrives with all its properties and children.
    void closeObject()
    {
        ResourceObject done = m_open.takeLast();
        if (m_open.isEmpty())
            m_result.objects << done;
        else
            m_open.last().children << done;
    }

    void assign(const QString &path, QStringView valueText, int number)
    {
        if (m_open.isEmpty())
            return problem(number, QStringLiteral("property %1 outside any object").arg(path));
        const auto value = readValue(valueText);
        if (!value)
            return problem(number, QStringLiteral("bad value for %1: %2").arg(path, valueText));
        m_open.last().properties << ResourceProperty{path, *value, number};
    }

    void problem(int line, const QString &message) { m_result.problems << ResourceProblem{line, message}; }

    QVector<ResourceObject> m_open;
    FormResource m_result;
};

} // namespace

FormResource FormResource::parse(const QString &text)
{
    return Parser().run(text);
}

} // namespace ravlinc
