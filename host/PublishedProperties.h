#pragma once
// The main published properties of a control as the host sees them from outside the plug-in
// (Caption, Text, Checked, ItemIndex, Items, Enabled, Visible, ...), read from the widget, and
// the state a window declares as Qt properties (JobRecord, ExitCode, MessageCodes, MessageTexts).
// Names compare without regard to case; a property a control does not have is absent.

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

class QObject;

namespace ravlinc::host {

class PublishedProperties {
public:
    static QJsonObject of(const QObject *object);
    static std::optional<QJsonValue> value(const QObject *object, const QString &name);
    // The text a value compares by: booleans "True"/"False", whole numbers without a fraction.
    static QString text(const QJsonValue &value);
};

} // namespace ravlinc::host
