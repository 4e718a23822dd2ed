#include "SimpleSql.h"

#include "SqlTokens.h"

namespace ravlinc::workcenter {

namespace {

const QStringList kAllowedTables = {
    QStringLiteral("ADMMB"), QStringLiteral("CMSMA"),    QStringLiteral("CMSMS"), QStringLiteral("CMSMT"),
    QStringLiteral("MOCTH"), QStringLiteral("PURMA"),    QStringLiteral("SYSINFO"), QStringLiteral("XQTINTMA"),
    QStringLiteral("XQTMA"), QStringLiteral("XQTPH"),
};

bool isWord(const SqlToken &token, const char *word)
{
    return token.kind == SqlToken::Kind::Word && token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isSymbol(const SqlToken &token, QChar symbol)
{
    return token.kind == SqlToken::Kind::Symbol && token.text == symbol;
}

class TableCheck {
public:
    explicit TableCheck(const QVector<SqlToken> &tokens) : m_tokens(tokens) {}

    QString refusal()
    {
        for (m_pos = 0; m_pos < m_tokens.size(); ++m_pos) {
            if (isWord(m_tokens.at(m_pos), "FROM") || isWord(m_tokens.at(m_pos), "JOIN")) {
                if (QString why = checkTableList(); !why.isEmpty())
                    return why;
            }
        }
        return {};
    }

private:
    const SqlToken *at(qsizetype i) const { return i < m_tokens.size() ? &m_tokens.at(i) : nullptr; }

    // table [AS] [alias] {, table [AS] [alias]} after FROM or JOIN; "(" opens a subquery,
    // whose own FROM is checked in turn.
    QString checkTableList()
    {
        for (;;) {
            const SqlToken *table = at(++m_pos);
            if (!table)
                return QStringLiteral("FROM names no table");
            if (isSymbol(*table, u'('))
                return {};
            if (QString why = checkTable(*table); !why.isEmpty())
                return why;
            skipAlias();
            const SqlToken *next = at(m_pos + 1);
            if (!next || !isSymbol(*next, u','))
                return {};
            ++m_pos;
        }
    }

    QString checkTable(const SqlToken &table) const
    {
        const SqlToken *next = at(m_pos + 1);
        const bool qualified = next && (isSymbol(*next, u'.') || isSymbol(*next, u'('));
        if (table.kind == SqlToken::Kind::Word && !qualified && kAllowedTables.contains(table.text, Qt::CaseInsensitive))
            return {};
        return QStringLiteral("the table \"%1\" is not open to SIMPLESQL").arg(table.text);
    }

    void skipAlias()
    {
        const SqlToken *next = at(m_pos + 1);
        if (next && isWord(*next, "AS"))
            next = at(++m_pos + 1);
        if (next && next->kind == SqlToken::Kind::Word && !isSqlKeyword(next->text))
            ++m_pos;
    }

    const QVector<SqlToken> &m_tokens;
    qsizetype m_pos = 0;
};

QString statementRefusal(const QVector<SqlToken> &tokens)
{
    if (tokens.isEmpty() || !isWord(tokens.first(), "SELECT"))
        return QStringLiteral("only a SELECT statement may run");
    for (const SqlToken &token : tokens) {
        if (isSymbol(token, u';'))
            return QStringLiteral("only one statement may run");
        if (token.kind == SqlToken::Kind::Unterminated)
            return QStringLiteral("the statement has an unterminated quote");
    }
    return TableCheck(tokens).refusal();
}

// A statement may end with one ";" and blanks.
QString withoutTrailingSemicolon(const QString &sql)
{
    QString text = sql.trimmed();
    if (text.endsWith(u';'))
        text.chop(1);
    return text;
}

} // namespace

QStringList simpleSqlTables()
{
    return kAllowedTables;
}

QString simpleSqlRefusal(const QString &sql)
{
    return statementRefusal(sqlTokens(withoutTrailingSemicolon(sql)));
}

QueryResult runSimpleSql(const CompanyDatabase &readOnlyDatabase, const QString &sql)
{
    if (QString why = simpleSqlRefusal(sql); !why.isEmpty())
        return {{}, QStringLiteral("SIMPLESQL refused: %1").arg(why)};
    return readOnlyDatabase.select(withoutTrailingSemicolon(sql), {}, kSimpleSqlRowCap);
}

} // namespace ravlinc::workcenter
