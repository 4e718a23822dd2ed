#pragma once
// One step of a --script file: a JSON object with one action.

#include <QJsonObject>
#include <QString>
#include <QVector>

#include <optional>

namespace ravlinc::host {

struct ScriptStep {
    enum class Action { Focus, Type, Key, Click, Choose, Answer, Check, WaitClose, WaitTime, Dump, Screenshot };

    Action action = Action::Focus;
    QString target;     // the control (focus, type into, click, choose, check) or file (dump, screenshot)
    QString text;       // the text typed or chosen, the key sequence, the button answered
    int number = -1;    // the index chosen, the milliseconds waited
    QString property;   // check
    QJsonValue expected;
    QJsonObject source;  // as written, for messages

    QString describe() const;

    // The steps of a script, or nothing with the reason (naming the step).
    static std::optional<QVector<ScriptStep>> parseScript(const QByteArray &json, QString *error);
    static std::optional<ScriptStep> parse(const QJsonObject &object, QString *error);
};

} // namespace ravlinc::host
