/*
 * Fills the "%s" places of a template (either case) from the arguments in order, and falls back to
 * a raw rendering when the template does not fit.
 */
#include "framework/MessageTemplate.h"

namespace ravlinc {

std::optional<QString> formatTemplate(const QString &messageTemplate, const QStringList &arguments)
{
    QString text;
    qsizetype next = 0;
    for (qsizetype i = 0; i < messageTemplate.size(); ++i) {
        const QChar c = messageTemplate.at(i);
        if (c != u'%') {
            text += c;
            continue;
        }
        // A "%" at the very end reads as a null QChar, which matches neither branch, so "50%"
        // gives no text.
        const QChar place = ++i < messageTemplate.size() ? messageTemplate.at(i) : QChar();
        if (place == u'%')
            text += u'%';
        else if (place.toLower() == u's' && next < arguments.size())
            text += arguments.at(next++);
        else
            return std::nullopt;
    }
    // Arguments left after the last place are ignored: "%s" with "a" and "b" gives "a".
    return text;
}

QString unformattedMessage(const QString &messageTemplate, const QStringList &arguments)
{
    QString text = messageTemplate + u'\r';
    for (const QString &argument : arguments)
        text += argument + u';';
    return text;
}

QString formatMessage(const QString &messageTemplate, const QStringList &arguments)
{
    // value_or takes its argument by value, so the fallback text is built even when the template
    // fits.
    return formatTemplate(messageTemplate, arguments).value_or(unformattedMessage(messageTemplate, arguments));
}

} // namespace ravlinc
