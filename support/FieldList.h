#pragma once
// Field lists: texts whose fields are separated by a separator text, numbered from 1, a missing
// field read as the empty text. An empty separator makes the whole text one field.

#include <QString>

namespace ravlinc {

class Variant;

// Field `index` (from 1), or the empty text.
QString GetField(const QString &text, const QString &separator, int index);

// 0 for the empty text, otherwise the number of separators plus 1.
int CountFields(const QString &text, const QString &separator);

// Returns the first field; `text` keeps what follows the first separator (empty when none).
QString SplitFirst(QString &text, const QString &separator);

// prefix, then the counted list (element 0 the count n, elements 1..n), each part followed by
// the character 3. The count written is that of the elements the array really holds.
QString JoinVarList(const QString &prefix, const Variant &list);

} // namespace ravlinc
