/*
 * Wraps QString::replace with guards for an empty pattern or one equal to the replacement ignoring
 * case, repeats passes only while the text shrinks, and trims on request.
 */
#include "ReplaceAll.h"

namespace ravlinc {

QString ReplaceAll(const QString &text, const QString &old, const QString &replacement, bool trim)
{
    QString result = text;
    if (!old.isEmpty() && old.compare(replacement, Qt::CaseInsensitive) != 0) {
        const bool shrinks = replacement.size() < old.size();
        do
            result.replace(old, replacement, Qt::CaseSensitive);
        while (shrinks && result.contains(old, Qt::CaseSensitive));
    }
    return trim ? result.trimmed() : result;
}

} // namespace ravlinc
