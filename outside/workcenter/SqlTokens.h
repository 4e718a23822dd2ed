#pragma once
// A plain tokenizer for checking free SELECT statements: words, quoted texts, numbers and
// single-character symbols; comments are dropped.

#include <QString>
#include <QVector>

namespace ravlinc::workcenter {

struct SqlToken {
    enum class Kind { Word, Text, Number, Symbol, Unterminated };
    Kind kind;
    QString text; // a word or quoted identifier without its quotes
};

QVector<SqlToken> sqlTokens(const QString &sql);

// Words that follow a table in FROM and so are no alias (WHERE, JOIN, ORDER, ...).
bool isSqlKeyword(const QString &word);

} // namespace ravlinc::workcenter
