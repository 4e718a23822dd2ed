/*
 * Sends a text through a named method of the host's automation object and reads back the result.
 */
#include "HostTranslation.h"

#include "ValueConverters.h"

#include "ravlinc/Automation.h"

namespace ravlinc {

namespace {

QString callHost(AutomationObject &host, const char *method, const QString &text)
{
    // An empty text is returned without calling the host.
    if (text.isEmpty())
        return text;
    try {
        const Variant converted = host.call(QLatin1String(method), {text});
        // An ANSI result is decoded by the code page it carries; a result of any other type than a
        // string leaves the original text.
        if (converted.type() == Variant::Type::AnsiString)
            return AnsiToWideCP(converted.ansiBytes(), converted.codePage());
        return converted.type() == Variant::Type::String ? converted.toString() : text;
    } catch (const std::exception &) {
        return text;
    }
}

} // namespace

QString HostBig5ToGB(AutomationObject &host, const QString &text)
{
    return callHost(host, "Big5ToGB", text);
}

QString HostGBToBig5(AutomationObject &host, const QString &text)
{
    return callHost(host, "GBtoBig5", text);
}

} // namespace ravlinc
