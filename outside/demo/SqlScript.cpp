/*
 * Splits an SQL script in one pass. step looks at the character at m_pos and copies a quoted text
 * whole, skips a "--" comment, or closes the current statement at ";". split repeats step to the
 * end and then closes the last statement, so a script without a final ";" still yields it.
 */
#include "SqlScript.h"

namespace ravlinc::demo {

namespace {

class StatementSplitter {
public:
    explicit StatementSplitter(const QString &script) : m_script(script) {}

    QStringList split()
    {
        while (m_pos < m_script.size())
            step();
        finishStatement();
        return m_statements;
    }

private:
    void step()
    {
        const QChar c = m_script.at(m_pos);
        if (c == u'\'' || c == u'"')
            copyQuoted(c);
        else if (c == u'-' && m_script.mid(m_pos, 2) == QLatin1String("--"))
            skipComment();
        else if (c == u';') {
            finishStatement();
            ++m_pos;
        } else {
            m_current += c;
            ++m_pos;
        }
    }

    // A doubled quote inside a quoted text stands for the quote itself.
    void copyQuoted(QChar quote)
    {
        m_current += quote;
        ++m_pos;
        while (m_pos < m_script.size()) {
            const QChar c = m_script.at(m_pos++);
            m_current += c;
            // A doubled quote such as 'it''s' closes at the second quote, and the third opens a
            // new quoted run, so both quotes are copied. An unclosed quote copies the rest of the
            // script.
            if (c == quote)
                return;
        }
    }

    void skipComment()
    {
        const qsizetype end = m_script.indexOf(u'\n', m_pos);
        // m_pos stops on the newline, which step then copies, so the words on either side of the
        // comment stay apart.
        m_pos = end < 0 ? m_script.size() : end;
    }

    void finishStatement()
    {
        const QString statement = m_current.trimmed();
        if (!statement.isEmpty())
            m_statements << statement;
        m_current.clear();
    }

    // This holds a reference to the script, so the splitter must not outlive it; sqlStatements
    // keeps it within one call.
    const QString &m_script;
    qsizetype m_pos = 0;
    QString m_current;
    QStringList m_statements;
};

} // namespace

QStringList sqlStatements(const QString &script)
{
    return StatementSplitter(script).split();
}

} // namespace ravlinc::demo
