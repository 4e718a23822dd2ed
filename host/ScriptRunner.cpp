/*
 * Runs script steps one per timer tick. runNext waits for an opening modal window to settle, takes
 * the next step and logs it. It then either waits, for a time or for the plug-in's window to
 * close, or schedules the following tick and runs the step, so a step that blocks in a modal loop
 * still lets the script go on inside that loop. run finds the active window and the target and
 * hands the step to the widget actions, the dialog watcher, the property check or a file writer.
 * finished is emitted once, and m_done stops every later tick.
 */
#include "host/ScriptRunner.h"

#include "host/ComponentDump.h"
#include "host/PublishedProperties.h"
#include "host/WidgetActions.h"

#include <QApplication>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTimer>

namespace ravlinc::host {

namespace {

// Time for the window to act on what the last step did before the next one.
constexpr int kStepPauseMs = 20;
constexpr int kPollMs = 20;
// How long a step waits for a modal window that is opening to become the active one.
constexpr int kSettleAttempts = 100;

// Settled when no modal widget exists, or when the modal widget is visible and is already the
// active window.
bool modalSettled()
{
    QWidget *modal = QApplication::activeModalWidget();
    return !modal || (modal->isVisible() && QApplication::activeWindow() == modal);
}

QWidget *focusTarget(QWidget *window)
{
    // Keys with no target go to the focused widget only if it belongs to the window; otherwise
    // they go to the window itself.
    QWidget *focused = QApplication::focusWidget();
    return focused && focused->window() == window ? focused : window;
}

} // namespace

ScriptRunner::ScriptRunner(QVector<ScriptStep> steps, WidgetLocator &locator, SessionLog &log, QObject *parent)
    : QObject(parent), m_steps(std::move(steps)), m_locator(locator), m_log(log)
{
}

void ScriptRunner::start()
{
    // Zero delay, so the first step runs from the event loop after start returns.
    QTimer::singleShot(0, this, &ScriptRunner::runNext);
}

bool ScriptRunner::nextStepAnswers() const
{
    return stepsLeft() && m_steps.at(m_next).action == ScriptStep::Action::Answer;
}

void ScriptRunner::runNext()
{
    if (m_done)
        return;
    // Up to 100 polls of 20 ms, about two seconds. After that the step runs anyway, and the
    // counter is reset for the next step.
    if (!modalSettled() && m_settleAttempts++ < kSettleAttempts) {
        QTimer::singleShot(kPollMs, this, &ScriptRunner::runNext);
        return;
    }
    m_settleAttempts = 0;
    if (!stepsLeft()) {
        m_done = true;
        emit finished(QString());
        return;
    }
    // m_next is advanced first, so it now holds this step's 1-based number: the first step is
    // logged as 1.
    const ScriptStep step = m_steps.at(m_next++);
    m_log.write({{"event", "step"}, {"number", int(m_next)}, {"step", step.source}});
    if (step.action == ScriptStep::Action::WaitClose) {
        // waitForClose takes over scheduling and calls runNext itself when the wait ends.
        waitForClose(step.number);
        return;
    }
    if (step.action == ScriptStep::Action::WaitTime) {
        QTimer::singleShot(step.number, this, &ScriptRunner::runNext);
        return;
    }
    // Scheduled first: a step that opens a modal window returns only when it closes.
    QTimer::singleShot(kStepPauseMs, this, &ScriptRunner::runNext);
    QString error;
    // A failure comes after the next tick is queued; that tick sees m_done and returns.
    if (!run(step, &error))
        fail(QStringLiteral("step %1 %2: %3").arg(m_next).arg(step.describe(), error));
}

bool ScriptRunner::run(const ScriptStep &step, QString *error)
{
    using Action = ScriptStep::Action;
    if (step.action == Action::Answer)
        return m_watcher && m_watcher->answer(step.text, error);
    QWidget *window = m_locator.activeWindow();
    if (!window) {
        *error = QStringLiteral("the window has closed");
        return false;
    }
    QObject *target = nullptr;
    // For dump and screenshot the target is a file path, not a control name.
    if (!step.target.isEmpty() && step.action != Action::Dump && step.action != Action::Screenshot) {
        target = m_locator.find(step.target, error);
        if (!target)
            return false;
    }
    switch (step.action) {
    case Action::Focus:
        return WidgetActions::focus(target, error);
    case Action::Type:
        if (target && !WidgetActions::focus(target, error))
            return false;
        return WidgetActions::type(target ? qobject_cast<QWidget *>(target) : focusTarget(window), step.text);
    case Action::Key:
        return WidgetActions::key(window, step.text, error);
    case Action::Click:
        return WidgetActions::click(target, error);
    case Action::Choose:
        // A number of 0 or more chooses by index; any other number chooses by text.
        return step.number >= 0 ? WidgetActions::chooseIndex(target, step.number, error)
                                : WidgetActions::chooseText(target, step.text, error);
    case Action::Check:
        return check(step, error);
    case Action::Dump:
        return saveDump(window, step.target, error);
    case Action::Screenshot:
        return saveScreenshot(window, step.target, error);
    default:
        // The two wait actions are handled in runNext and never reach this point.
        return true;
    }
}

bool ScriptRunner::check(const ScriptStep &step, QString *error)
{
    QObject *target = m_locator.find(step.target, error);
    if (!target)
        return false;
    const std::optional<QJsonValue> actual = PublishedProperties::value(target, step.property);
    if (!actual) {
        *error = QStringLiteral("\"%1\" has no property %2").arg(step.target, step.property);
        return false;
    }
    const QString actualText = PublishedProperties::text(*actual);
    const QString expectedText = PublishedProperties::text(step.expected);
    // The texts are compared, not the JSON values. An expected 3, "3" or 3.0 all match an actual
    // 3, and true matches "True".
    if (actualText == expectedText)
        return true;
    *error = QStringLiteral("%1.%2 is \"%3\", not \"%4\"").arg(step.target, step.property, actualText, expectedText);
    return false;
}

void ScriptRunner::waitForClose(int remainingMs)
{
    // Without a window check the window counts as closed.
    if (!m_windowOpen || !m_windowOpen()) {
        runNext();
        return;
    }
    // Each poll takes 20 ms off the time left. A timeout of 100 polls at 80, 60, 40, 20 and 0 and
    // fails at 0, about 100 ms later.
    if (remainingMs <= 0) {
        // m_next has already passed the wait step, so m_next - 1 is its index.
        fail(QStringLiteral("step %1 %2: the window is still open").arg(m_next).arg(m_steps.at(m_next - 1).describe()));
        return;
    }
    QTimer::singleShot(kPollMs, this, [this, remainingMs] { waitForClose(remainingMs - kPollMs); });
}

void ScriptRunner::fail(const QString &reason)
{
    // Only the first failure is reported and logged.
    if (m_done)
        return;
    m_done = true;
    m_log.write({{"event", "failure"}, {"reason", reason}});
    emit finished(reason);
}

bool ScriptRunner::saveScreenshot(QWidget *widget, const QString &path, QString *error)
{
    // Saved as PNG whatever the path's extension.
    if (widget->grab().save(path, "PNG"))
        return true;
    *error = QStringLiteral("cannot save the screenshot %1").arg(path);
    return false;
}

bool ScriptRunner::saveDump(QWidget *widget, const QString &path, QString *error)
{
    // QSaveFile replaces the file only on commit, so a failed write leaves any earlier file as it
    // was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(ComponentDump::of(widget)).toJson()) >= 0
        && file.commit())
        return true;
    *error = QStringLiteral("cannot write the dump %1: %2").arg(path, file.errorString());
    return false;
}

} // namespace ravlinc::host
