/*
 * Turns an exception into report lines and writes them to the generator log. ExceptionReportLines
 * builds a dashed header carrying the location. When there is an error, it adds one line per
 * message, chosen by the error's kind in messageLines, and a count of those lines. The note comes
 * last. LogException writes each line and swallows any failure.
 */
#include "ExceptionLog.h"

#include "Errors.h"
#include "GeneratorLog.h"
#include "LogFile.h"

#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#include <cstdlib>
#endif

namespace ravlinc {

namespace {

// The class name without its namespaces, as the report shows it.
QString className(const std::exception &error)
{
    // Under GCC and Clang the raw type name is mangled, so it is demangled when possible. Only the
    // text after the last "::" is kept: ravlinc::CodedError gives CodedError.
    QString name = QString::fromLatin1(typeid(error).name());
#if defined(__GNUG__)
    int status = 0;
    char *demangled = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
    if (status == 0 && demangled)
        name = QString::fromLatin1(demangled);
    std::free(demangled);
#endif
    const qsizetype scope = name.lastIndexOf(QLatin1String("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}

// "<Kind> Error 01: Code: 5, Message: " followed by the message, never used as a format.
QString codedLine(const char *kind, int number, int code, const QString &message)
{
    // The message is appended after formatting, so a % sign in it is never read as a placeholder.
    // Number 1 is written as 01.
    return QStringLiteral("%1 Error %2: Code: %3, Message: ")
               .arg(QLatin1String(kind))
               .arg(number, 2, 10, QLatin1Char('0'))
               .arg(code)
        + message;
}

QStringList messageLines(const std::exception &error)
{
    // The engine's stack gives one numbered line per entry; an empty stack gives no lines and a
    // count of 0.
    if (const auto *db = dynamic_cast<const DatabaseEngineError *>(&error)) {
        QStringList lines;
        for (int i = 0; i < db->entries().size(); ++i)
            lines << codedLine("EDBEngineError", i + 1, db->entries()[i].code, db->entries()[i].message);
        return lines;
    }
    if (const auto *api = dynamic_cast<const SystemApiError *>(&error))
        return {codedLine("EWin32Error", 1, api->code(), api->message())};
    if (const auto *io = dynamic_cast<const InOutError *>(&error))
        return {codedLine("EInOutError", 1, io->code(), io->message())};
    // Any other exception, a bare CodedError included, gives one entry whose two lines are joined
    // by the platform line break.
    return {QStringLiteral("Exception is ") + className(error) + QLatin1String(LogFile::lineBreak()) + QStringLiteral("Message 01: ")
            + QString::fromUtf8(error.what())};
}

} // namespace

QStringList ExceptionReportLines(const std::exception *error, const QString &location, const QString &note)
{
    const QString rule(34, QLatin1Char('-'));
    // Location "Save" gives 34 dashes, " on Save ", then 34 dashes; a blank location puts the two
    // rules side by side.
    const QString place = location.trimmed().isEmpty() ? QString() : QStringLiteral(" on ") + location + QLatin1Char(' ');
    QStringList lines{rule + place + rule};
    if (error) {
        lines << QStringLiteral("讯息信息:");
        const QStringList messages = messageLines(*error);
        lines << messages;
        lines << QStringLiteral("ErrorMessage Count: %1").arg(messages.size());
    }
    if (!note.trimmed().isEmpty())
        lines << QStringLiteral("Programer Message: ") + note;
    return lines;
}

void LogException(const std::exception *error, const QString &location, const QString &note)
{
    try {
        for (const QString &line : ExceptionReportLines(error, location, note))
            WriteGeneratorLog(line);
    } catch (...) {
        // Reporting a failure must never cause one.
    }
}

} // namespace ravlinc
