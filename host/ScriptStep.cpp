/*
 * Turns a JSON script into steps. parseScript requires a list of objects. parse finds the single
 * action key each object carries through a table of action specs, sets the action, keeps the
 * object as the step's source, and lets the spec's reader fill the target, text, number, property
 * or expected value. Every failure answers nullopt with a message naming the key, and parseScript
 * adds the step's 1-based position in front.
 */
#include "host/ScriptStep.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <climits>
#include <cmath>
#include <functional>

namespace ravlinc::host {

namespace {

using Reader = std::function<bool(const QJsonObject &, ScriptStep &, QString *)>;

bool needText(const QJsonObject &object, const char *key, QString &into, QString *error)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Only JSON strings are accepted. {"click": 5} fails, and so does a missing key.
    if (!value.isString()) {
        *error = QStringLiteral("\"%1\" wants a text").arg(QLatin1String(key));
        return false;
    }
    into = value.toString();
    return true;
}

// A whole number an int holds: a fraction or a huge number would otherwise read as 0.
bool needNumber(const QJsonObject &object, const char *key, int &into, QString *error)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing or non-numeric value reads as -1 and fails the range test. For example, 250
    // passes, while 2.5 fails the whole-number test and 3e10 fails the INT_MAX limit.
    const double number = value.toDouble(-1);
    if (!value.isDouble() || !(number >= 0 && number <= INT_MAX) || number != std::floor(number)) {
        *error = QStringLiteral("\"%1\" wants a whole number of 0 or more").arg(QLatin1String(key));
        return false;
    }
    into = int(number);
    return true;
}

bool readChoose(const QJsonObject &object, ScriptStep &step, QString *error)
{
    if (!needText(object, "choose", step.target, error))
        return false;
    // When both keys are present the index wins and the text is ignored.
    if (object.contains(QLatin1String("index")))
        return needNumber(object, "index", step.number, error);
    if (object.contains(QLatin1String("text")))
        return needText(object, "text", step.text, error);
    *error = QStringLiteral("\"choose\" wants \"index\" or \"text\"");
    return false;
}

bool readCheck(const QJsonObject &object, ScriptStep &step, QString *error)
{
    if (!needText(object, "check", step.target, error) || !needText(object, "property", step.property, error))
        return false;
    if (!object.contains(QLatin1String("equals"))) {
        *error = QStringLiteral("\"check\" wants \"equals\"");
        return false;
    }
    // Any JSON value is taken, null included; the runner compares it by its text.
    step.expected = object.value(QLatin1String("equals"));
    return true;
}

bool readWait(const QJsonObject &object, ScriptStep &step, QString *error)
{
    const QJsonValue wait = object.value(QLatin1String("wait"));
    // Only "close" waits for the window, and it needs a timeout. Any other value is read as
    // milliseconds: {"wait": 500} pauses half a second, and a string such as "soon" fails as not a
    // number.
    if (wait.toString() == QLatin1String("close")) {
        step.action = ScriptStep::Action::WaitClose;
        return needNumber(object, "timeout", step.number, error);
    }
    step.action = ScriptStep::Action::WaitTime;
    return needNumber(object, "wait", step.number, error);
}

bool readType(const QJsonObject &object, ScriptStep &step, QString *error)
{
    if (!needText(object, "type", step.text, error))
        return false;
    // "into" is optional. Without it the target stays empty and the runner types into the focused
    // widget.
    return !object.contains(QLatin1String("into")) || needText(object, "into", step.target, error);
}

// A reader that takes the action's own value as the target or the text.
Reader textInto(QString ScriptStep::*field, const char *key)
{
    // The member pointer picks the field: focus, click, dump and screenshot fill the target, while
    // key and answer fill the text.
    return [field, key](const QJsonObject &object, ScriptStep &step, QString *error) {
        return needText(object, key, step.*field, error);
    };
}

struct ActionSpec {
    const char *key;
    ScriptStep::Action action;
    Reader read;
};

const QVector<ActionSpec> &actions()
{
    static const QVector<ActionSpec> table{
        {"focus", ScriptStep::Action::Focus, textInto(&ScriptStep::target, "focus")},
        {"type", ScriptStep::Action::Type, readType},
        {"key", ScriptStep::Action::Key, textInto(&ScriptStep::text, "key")},
        {"click", ScriptStep::Action::Click, textInto(&ScriptStep::target, "click")},
        {"choose", ScriptStep::Action::Choose, readChoose},
        {"answer", ScriptStep::Action::Answer, textInto(&ScriptStep::text, "answer")},
        {"check", ScriptStep::Action::Check, readCheck},
        {"wait", ScriptStep::Action::WaitTime, readWait},
        {"dump", ScriptStep::Action::Dump, textInto(&ScriptStep::target, "dump")},
        {"screenshot", ScriptStep::Action::Screenshot, textInto(&ScriptStep::target, "screenshot")},
    };
    return table;
}

} // namespace

QString ScriptStep::describe() const
{
    // The step exactly as the script wrote it, in compact JSON, for example {"click":"Ok"}.
    return QString::fromUtf8(QJsonDocument(source).toJson(QJsonDocument::Compact));
}

std::optional<ScriptStep> ScriptStep::parse(const QJsonObject &object, QString *error)
{
    const ActionSpec *found = nullptr;
    // Every key of the table is checked. {"click":"Ok","type":"x"} is refused with "type" and
    // "click" named in table order. Keys outside the table, such as a stray "index" on a click,
    // are ignored.
    for (const ActionSpec &spec : actions()) {
        if (!object.contains(QLatin1String(spec.key)))
            continue;
        if (found) {
            *error = QStringLiteral("a step has one action, not \"%1\" and \"%2\"")
                         .arg(QLatin1String(found->key), QLatin1String(spec.key));
            return std::nullopt;
        }
        found = &spec;
    }
    if (!found) {
        *error = QStringLiteral("no action (focus, type, key, click, choose, answer, check, wait, dump, screenshot)");
        return std::nullopt;
    }
    ScriptStep step;
    step.action = found->action;
    step.source = object;
    // The reader may reset the action; readWait turns it into WaitClose.
    if (!found->read(object, step, error))
        return std::nullopt;
    return step;
}

std::optional<QVector<ScriptStep>> ScriptStep::parseScript(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString());
        return std::nullopt;
    }
    if (!document.isArray()) {
        *error = QStringLiteral("a script is a JSON list of steps");
        return std::nullopt;
    }
    QVector<ScriptStep> steps;
    const QJsonArray list = document.array();
    for (int i = 0; i < list.size(); ++i) {
        QString reason;
        // An item that is not an object leaves the reason empty and is reported as "not an
        // object". An empty list gives no steps and no error.
        std::optional<ScriptStep> step = list.at(i).isObject() ? parse(list.at(i).toObject(), &reason) : std::nullopt;
        if (!step) {
            *error = QStringLiteral("step %1: %2").arg(i + 1).arg(reason.isEmpty() ? QStringLiteral("not an object") : reason);
            return std::nullopt;
        }
        steps << *step;
    }
    return steps;
}

} // namespace ravlinc::host
