/*
 * Forwards each automation call to the inner object and writes one log entry per call, holding the
 * operation, its kind, the arguments before and after, and the answer or the error text. A
 * dispatch answer is wrapped in turn, so calls on the objects it yields are logged as well.
 */
#include "host/LoggingAutomation.h"

#include "platform/wire/VariantJson.h"

#include <QJsonArray>

#include <array>
#include <exception>

namespace ravlinc::host {

namespace {

// Indexed by AutomationObject::Kind.
constexpr std::array<const char *, 3> kindNames{"method", "get", "put"};

QJsonArray argumentsJson(const VariantList &args)
{
    QJsonArray json;
    for (const Variant &arg : args)
        json.append(wire::variantToJson(arg));
    return json;
}

} // namespace

LoggingAutomation::LoggingAutomation(AutomationPtr inner, QString name, SessionLog &log)
    : m_inner(std::move(inner)), m_name(std::move(name)), m_log(log)
{
}

// Answers inner unchanged when it is null or the log is closed, so no wrapper stands in the way
// when nothing is logged.
AutomationPtr LoggingAutomation::wrap(AutomationPtr inner, const QString &name, SessionLog &log)
{
    if (!inner || !log.isOpen())
        return inner;
    return std::make_shared<LoggingAutomation>(std::move(inner), name, log);
}

Variant LoggingAutomation::invoke(const QString &name, Kind kind, VariantList &args)
{
    // The entry is built before the call because args is passed by reference and the inner object
    // may change it; argumentsAfter shows what came back.
    QJsonObject entry{{"event", "call"},
                      {"object", m_name},
                      {"operation", name},
                      {"kind", kindNames.at(size_t(kind))},
                      {"arguments", argumentsJson(args)}};
    try {
        Variant answer = m_inner->invoke(name, kind, args);
        entry.insert("answer", wire::variantToJson(answer));
        entry.insert("argumentsAfter", argumentsJson(args));
        m_log.write(entry);
        if (answer.type() == Variant::Type::Dispatch && answer.object())
            return Variant(wrap(answer.object(), name, m_log));
        return answer;
    } catch (const std::exception &error) {
        entry.insert("error", QString::fromUtf8(error.what()));
        m_log.write(entry);
        throw;
    }
}

} // namespace ravlinc::host
