#pragma once
// Runs the steps of a script, one at a time from the event loop, on the active window. A step
// that opens a modal window does not return until it closes; the next step then runs inside
// that window's loop, so steps act on the host's lookup window or a message dialog the same
// way as on the plug-in's window.

#include "host/DialogWatcher.h"
#include "host/ScriptStep.h"
#include "host/WidgetLocator.h"

#include <QObject>

#include <functional>

namespace ravlinc::host {

class ScriptRunner : public QObject {
    Q_OBJECT
public:
    ScriptRunner(QVector<ScriptStep> steps, WidgetLocator &locator, SessionLog &log, QObject *parent = nullptr);

    void setWatcher(DialogWatcher *watcher) { m_watcher = watcher; }
    // Whether the plug-in's window still exists.
    void setWindowOpen(std::function<bool()> windowOpen) { m_windowOpen = std::move(windowOpen); }

    void start();
    bool stepsLeft() const { return m_next < m_steps.size(); }
    bool nextStepAnswers() const;

    // Saves a picture of the widget; false with the reason.
    static bool saveScreenshot(QWidget *widget, const QString &path, QString *error);
    static bool saveDump(QWidget *widget, const QString &path, QString *error);

signals:
    // All steps ran (failure empty), or one failed: the run ends with exit code 1.
    void finished(const QString &failure);

private:
    void runNext();
    bool run(const ScriptStep &step, QString *error);
    bool check(const ScriptStep &step, QString *error);
    void waitForClose(int remainingMs);
    void fail(const QString &reason);

    QVector<ScriptStep> m_steps;
    qsizetype m_next = 0;
    bool m_done = false;
    int m_settleAttempts = 0;
    WidgetLocator &m_locator;
    SessionLog &m_log;
    DialogWatcher *m_watcher = nullptr;
    std::function<bool()> m_windowOpen;
};

} // namespace ravlinc::host
