#pragma once
// Message templates from the host's catalogue: "%s" places filled in order, "%%" a percent sign.

#include <QString>
#include <QStringList>

#include <optional>

namespace ravlinc {

// No text when the template does not fit the arguments: more places than arguments, or a place
// other than "%s".
std::optional<QString> formatTemplate(const QString &messageTemplate, const QStringList &arguments);

// The text shown when a template does not fit: the raw template, a carriage return, and every
// argument followed by ";".
QString unformattedMessage(const QString &messageTemplate, const QStringList &arguments);

// The formatted text, or the unformatted one when the template does not fit.
QString formatMessage(const QString &messageTemplate, const QStringList &arguments);

} // namespace ravlinc
