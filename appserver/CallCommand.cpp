// call HOST:PORT METHOD ARGS-JSON: one call through the wire protocol, the answer as JSON.
#include "Commands.h"

#include "outside/reportcounter/ReportCounterModule.h"
#include "platform/data/WireClient.h"
#include "platform/wire/VariantJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace ravlinc::appserver {

namespace {

// This method name is treated specially: its answer comes from `client.rows` with the first
// argument as text, not from a generic call.
const QString kRowsMethod = QStringLiteral("rows");

std::optional<VariantList> argumentsOf(const QString &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &parseError);
    // A parse failure reports Qt's own message; well-formed JSON that is not an array, like
    // {"a":1}, gets a fixed message.
    if (!document.isArray()) {
        *error = parseError.error != QJsonParseError::NoError ? parseError.errorString() : QStringLiteral("not a JSON array");
        return std::nullopt;
    }
    VariantList args;
    try {
        // The first element that `variantFromJson` rejects aborts the whole list with its message.
        for (const QJsonValue &arg : document.array())
            args.append(wire::variantFromJson(arg));
    } catch (const VariantError &e) {
        *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
    return args;
}

void printAnswer(const Variant &answer)
{
    const QJsonObject object{{QStringLiteral("result"), wire::variantToJson(answer)}};
    // Printed indented as an object with a single "result" member.
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Indented).constData(), stdout);
}

} // namespace

int callOnce(const CommandArguments &line)
{
    const auto target = HostPort::parse(line.words[0]);
    if (!target)
        return fail(kExitUsage, QStringLiteral("\"%1\" is not HOST:PORT").arg(line.words[0]));
    QString error;
    const auto args = argumentsOf(line.words[2], &error);
    if (!args)
        return fail(kExitUsage, QStringLiteral("ARGS-JSON: %1").arg(error));
    // A value that is not a number becomes 0 through `toInt`.
    const int timeout = line.option(QStringLiteral("--timeout"), QStringLiteral("30000")).toInt();
    WireClient client;
    client.setCallTimeout(timeout);
    try {
        client.connectTo(target->host, target->port, line.option(QStringLiteral("--class"), QLatin1String(reportcounter::kModuleClassName)), timeout);
        const QString &method = line.words[1];
        printAnswer(method == kRowsMethod ? client.rows(args->value(0).toString()) : client.call(method, *args));
        return 0;
    } catch (const RemoteError &e) {
        return fail(kExitFailed, QString::fromUtf8(e.what()));
    } catch (const AutomationError &e) {
        return fail(kExitUsage, QString::fromUtf8(e.what()));
    }
}

} // namespace ravlinc::appserver
