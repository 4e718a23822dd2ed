/*
 * Formats the last lookup, validation and message calls as labelled lines joined by CRLF.
 */
#include "framework/LastCalls.h"

namespace ravlinc {

QString LastCalls::pair(const QString &name, const QString &number)
{
    return name + QLatin1Char('-') + number;
}

QString LastCalls::describe(const QString &databaseVersion) const
{
    const QString crlf = QStringLiteral("\r\n");
    // The four field labels are padded to one width so their colons line up.
    return QStringLiteral("Last Common Group Message :") + crlf + QStringLiteral("DBVersion  : ") + databaseVersion +
           crlf + QStringLiteral("F2Window   : ") + lookup + crlf + QStringLiteral("CheckValue : ") + validation +
           crlf + QStringLiteral("Message    : ") + message;
}

} // namespace ravlinc
