/*
 * Runs work and catches anything that escapes it, logging the message to the ravlinc.events
 * category and then passing it to a reporter that shows an error dialog unless setReporter has
 * replaced it.
 */
#include "platform/widgets/EventDispatch.h"

#include "platform/widgets/MessageDialog.h"

#include <QApplication>
#include <QLoggingCategory>

#include <exception>

namespace ravlinc {

namespace {

Q_LOGGING_CATEGORY(eventsLog, "ravlinc.events")

void showErrorDialog(const QString &message)
{
    TMessageDialog box(message, mtError, {mbOK}, QApplication::activeWindow());
    box.setCaption(QApplication::applicationName());
    box.exec();
}

EventDispatch::Reporter &currentReporter()
{
    // A function-local static made on first use, so setReporter can be called before any handler
    // has run.
    static EventDispatch::Reporter reporter = showErrorDialog;
    return reporter;
}

} // namespace

bool EventDispatch::run(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const std::exception &e) {
        // what() is read as UTF-8 text.
        report(QString::fromUtf8(e.what()));
    } catch (...) {
        report(QStringLiteral("Unknown exception"));
    }
    return false;
}

EventDispatch::Reporter EventDispatch::setReporter(Reporter reporter)
{
    // Returns the previous reporter so a caller can put it back.
    return std::exchange(currentReporter(), std::move(reporter));
}

void EventDispatch::report(const QString &message)
{
    qCWarning(eventsLog).noquote() << "exception in event handler:" << message;
    // An empty reporter is allowed; the message is then only logged.
    if (currentReporter())
        currentReporter()(message);
}

} // namespace ravlinc
