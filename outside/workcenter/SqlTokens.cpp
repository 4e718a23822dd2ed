/*
 * Splits SQL text into tokens in one left-to-right pass. Spaces and comments are skipped, and
 * quoted texts and identifiers lose their quotes. Words and numbers are taken as runs of allowed
 * characters, and anything else becomes a one-character symbol. An unclosed quote yields an
 * Unterminated token holding what was read.
 */
#include "SqlTokens.h"

#include <QStringList>

namespace ravlinc::workcenter {

namespace {

const QStringList kKeywordsAfterTable = {
    QStringLiteral("WHERE"), QStringLiteral("JOIN"),   QStringLiteral("INNER"),  QStringLiteral("LEFT"),
    QStringLiteral("RIGHT"), QStringLiteral("FULL"),   QStringLiteral("CROSS"),  QStringLiteral("OUTER"),
    QStringLiteral("ON"),    QStringLiteral("USING"),  QStringLiteral("GROUP"),  QStringLiteral("ORDER"),
    QStringLiteral("LIMIT"), QStringLiteral("HAVING"), QStringLiteral("UNION"),  QStringLiteral("EXCEPT"),
    QStringLiteral("INTERSECT"), QStringLiteral("NATURAL"), QStringLiteral("WINDOW"), QStringLiteral("OFFSET"),
};

class Tokenizer {
public:
    explicit Tokenizer(const QString &sql) : m_sql(sql) {}

    QVector<SqlToken> run()
    {
        while (m_pos < m_sql.size())
            next();
        return m_tokens;
    }

private:
    QChar peek(qsizetype offset = 0) const { return m_pos + offset < m_sql.size() ? m_sql.at(m_pos + offset) : QChar(); }

    // Each call consumes at least one character, so run() always ends; a lone "-" or "/" becomes a
    // symbol.
    void next()
    {
        const QChar c = peek();
        if (c.isSpace())
            ++m_pos;
        else if (c == u'-' && peek(1) == u'-')
            skipTo(QStringLiteral("\n"));
        else if (c == u'/' && peek(1) == u'*')
            skipTo(QStringLiteral("*/"));
        else if (c == u'\'')
            quoted(u'\'', SqlToken::Kind::Text);
        else if (c == u'"' || c == u'`')
            quoted(c, SqlToken::Kind::Word);
        else if (c == u'[')
            quoted(u']', SqlToken::Kind::Word);
        else if (c.isLetter() || c == u'_')
            run(SqlToken::Kind::Word, [](QChar ch) { return ch.isLetterOrNumber() || ch == u'_' || ch == u'$'; });
        else if (c.isDigit())
            run(SqlToken::Kind::Number, [](QChar ch) { return ch.isLetterOrNumber() || ch == u'.'; });
        else {
            m_tokens.append({SqlToken::Kind::Symbol, QString(c)});
            ++m_pos;
        }
    }

    void skipTo(const QString &end)
    {
        const qsizetype found = m_sql.indexOf(end, m_pos + 2);
        // An unclosed comment swallows the rest of the text; a line comment's newline is consumed
        // with it.
        m_pos = found < 0 ? m_sql.size() : found + end.size();
    }

    // A doubled closing quote inside stands for the quote itself.
    void quoted(QChar close, SqlToken::Kind kind)
    {
        QString text;
        for (++m_pos; m_pos < m_sql.size(); ++m_pos) {
            if (m_sql.at(m_pos) != close) {
                text += m_sql.at(m_pos);
            } else if (peek(1) == close) {
                text += close;
                ++m_pos;
            } else {
                ++m_pos;
                m_tokens.append({kind, text});
                return;
            }
        }
        m_tokens.append({SqlToken::Kind::Unterminated, text});
    }

    template <typename Pred>
    void run(SqlToken::Kind kind, Pred belongs)
    {
        const qsizetype start = m_pos;
        while (m_pos < m_sql.size() && belongs(m_sql.at(m_pos)))
            ++m_pos;
        m_tokens.append({kind, m_sql.mid(start, m_pos - start)});
    }

    // Refers to the caller's text, so a Tokenizer must not outlive it; sqlTokens uses one within a
    // single expression.
    const QString &m_sql;
    qsizetype m_pos = 0;
    QVector<SqlToken> m_tokens;
};

} // namespace

QVector<SqlToken> sqlTokens(const QString &sql)
{
    return Tokenizer(sql).run();
}

bool isSqlKeyword(const QString &word)
{
    return kKeywordsAfterTable.contains(word, Qt::CaseInsensitive);
}

} // namespace ravlinc::workcenter
