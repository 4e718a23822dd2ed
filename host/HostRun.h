#pragma once
// A whole ravlinc-host run once the options are read: the demo installation, the host
// services, the plug-in session, the script, and the result line.

#include "host/DialogWatcher.h"
#include "host/HostOptions.h"
#include "host/PluginSession.h"
#include "host/ScriptRunner.h"
#include "host/SessionLog.h"
#include "host/WidgetLocator.h"

#include <QObject>

#include <memory>

namespace ravlinc::host {

class HostRun : public QObject {
    Q_OBJECT
public:
    enum ExitCode { Ran = 0, StepFailed = 1, UsageError = 2, PluginError = 3 };

    explicit HostRun(HostOptions options);
    ~HostRun() override;

    // Runs the session to its end and prints the result line; answers the exit code.
    int exec();

    // The build this program belongs to (the folder above bin/).
    static QString buildDir();
    // True for the platforms that show nothing (offscreen, minimal).
    static bool headless();

private:
    bool prepareInstallation();
    bool prepareScript();
    Variant createHostServices();
    void afterShown();
    void saveDefaultScreenshot();
    void finishSession();
    void onScriptFinished(const QString &failure);
    void quitWhenDone();

    HostOptions m_options;
    SessionLog m_log;
    WidgetLocator m_locator;
    std::unique_ptr<PluginSession> m_session;
    std::unique_ptr<DialogWatcher> m_watcher;
    std::unique_ptr<ScriptRunner> m_runner;
    bool m_scriptDone = true;
    int m_exitCode = Ran;
};

} // namespace ravlinc::host
