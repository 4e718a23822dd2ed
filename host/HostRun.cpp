/*
 * Runs one host session. exec opens the log, prepares the demo installation and the script, loads
 * the plug-in with host services, installs the dialog watcher, then opens and shows the window and
 * runs the event loop. After the window settles, afterShown dumps or pictures it and starts the
 * script; a headless run without a script finishes at once. The loop quits only once the window
 * has closed and m_scriptDone is set. finishSession dismisses modals one poll at a time before
 * closing the window itself.
 */
#include "host/HostRun.h"

#include "host/ComponentDump.h"
#include "host/DemoInstallation.h"
#include "host/LoggingAutomation.h"

#include "outside/workcenter/WorkCenterFactory.h"
#include "platform/system/ClassRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTimer>

#include <cstdio>

namespace ravlinc::host {

namespace {

// How long a window whose Open failed may take to close by itself.
constexpr int kFailedOpenGraceMs = 3000;
// Time for a shown window to lay itself out before it is dumped or pictured.
constexpr int kSettleMs = 100;
// Pause between finishSession passes; each dismissal needs the loop to run before the next modal
// becomes active.
constexpr int kDismissPollMs = 20;

void printError(const QString &text)
{
    std::fprintf(stderr, "ravlinc-host: %s\n", qPrintable(text));
}

void printLine(const QJsonObject &json)
{
    std::fprintf(stdout, "%s\n", QJsonDocument(json).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

} // namespace

HostRun::HostRun(HostOptions options) : m_options(std::move(options)) {}

HostRun::~HostRun() = default;

QString HostRun::buildDir()
{
    // The executable is taken to sit one folder below the build folder, whose editions, lib and
    // languages folders are used from there.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}

bool HostRun::headless()
{
    const QString platform = QGuiApplication::platformName();
    // Only the offscreen and minimal platform plugins count as having no display.
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

int HostRun::exec()
{
    QString error;
    // A log that cannot be opened is reported as a usage error before anything else is set up.
    if (!m_options.log.isEmpty() && !m_log.open(m_options.log, &error)) {
        printError(error);
        return UsageError;
    }
    if (!prepareInstallation())
        return UsageError;
    if (m_options.setupOnly) {
        // defaultHome is the folder prepareInstallation has just prepared and activated.
        std::fprintf(stdout, "%s\n", qPrintable(DemoInstallation::defaultHome()));
        return Ran;
    }
    if (!prepareScript())
        return UsageError;
    // For example, edition 7.2 with no --plugin gives editions/7.2/RAVLINC.so under the build
    // folder.
    const QString plugin = m_options.plugin.isEmpty()
                               ? buildDir() + QStringLiteral("/editions/%1/RAVLINC.so").arg(m_options.edition)
                               : m_options.plugin;
    m_session = std::make_unique<PluginSession>(m_log);
    if (!m_session->load(plugin, &error)) {
        printError(error);
        return PluginError;
    }
    m_session->setHostServices(createHostServices());
    connect(m_session.get(), &PluginSession::closed, this, &HostRun::quitWhenDone);

    DialogWatcher::Policy policy;
    policy.headless = headless();
    // Both callbacks read m_runner and m_scriptDone when called, not now; without a script both
    // return false.
    policy.nextStepAnswers = [this] { return m_runner && m_runner->nextStepAnswers(); };
    policy.stepsLeft = [this] { return m_runner && !m_scriptDone && m_runner->stepsLeft(); };
    m_watcher = std::make_unique<DialogWatcher>(m_log, policy);
    if (m_runner)
        m_runner->setWatcher(m_watcher.get());

    const bool opened = m_session->open(PluginSession::parameterArray(m_options.params));
    // Without a window no event loop runs, and the result is printed at once.
    if (m_session->windowOpen()) {
        m_locator.setPluginWindow(m_session->window());
        m_session->show();
        // A failed Open may still leave a window; it is shown and given kFailedOpenGraceMs to
        // close by itself before the host closes it.
        if (!opened)
            QTimer::singleShot(kFailedOpenGraceMs, this, [this] { m_session->closeByHost(); });
        QTimer::singleShot(kSettleMs, this, &HostRun::afterShown);
        QApplication::exec();
    }
    printLine(m_session->result());
    m_session.reset();
    return m_exitCode;
}

bool HostRun::prepareInstallation()
{
    // An existing RAVLINC_REGISTRY is used as it is, unless --demo or --setup asks for the demo
    // installation.
    if (!m_options.demo && qEnvironmentVariableIsSet("RAVLINC_REGISTRY"))
        return true;
    const DemoInstallation installation(DemoInstallation::defaultHome(), buildDir());
    QStringList notes;
    QString error;
    if (!installation.prepare(&notes, &error)) {
        printError(error);
        return false;
    }
    // Notes go to standard error, so standard output carries only the program's own lines.
    for (const QString &note : notes)
        printError(note);
    installation.activate();
    return true;
}

bool HostRun::prepareScript()
{
    if (m_options.script.isEmpty())
        return true;
    QFile file(m_options.script);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("cannot read the script %1: %2").arg(m_options.script, file.errorString()));
        return false;
    }
    QString error;
    std::optional<QVector<ScriptStep>> steps = ScriptStep::parseScript(file.readAll(), &error);
    if (!steps) {
        printError(QStringLiteral("script %1: %2").arg(m_options.script, error));
        return false;
    }
    // The runner is built before any session exists; its window check therefore guards against
    // m_session being null.
    m_runner = std::make_unique<ScriptRunner>(*steps, m_locator, m_log);
    m_runner->setWindowOpen([this] { return m_session && m_session->windowOpen(); });
    connect(m_runner.get(), &ScriptRunner::finished, this, &HostRun::onScriptFinished);
    return true;
}

Variant HostRun::createHostServices()
{
    // The factory is registered before the object is created by name. On failure the error is
    // printed and the plug-in gets an empty Variant instead of services, while the session still
    // runs.
    workcenter::registerWorkCenterFactory();
    try {
        return Variant(LoggingAutomation::wrap(CreateOleObject(QStringLiteral("VantorWorkCenter.Manager")),
                                               QStringLiteral("HostServices"), m_log));
    } catch (const std::exception &error) {
        printError(QStringLiteral("no host services: %1").arg(QString::fromUtf8(error.what())));
        return Variant();
    }
}

void HostRun::afterShown()
{
    QWidget *window = m_session->window();
    QString error;
    if (window && m_options.dump)
        printLine(ComponentDump::of(window));
    if (window && !m_options.screenshot.isEmpty() && !ScriptRunner::saveScreenshot(window, m_options.screenshot, &error))
        printError(error);
    if (m_runner) {
        // Cleared here, so the loop cannot quit before the script finishes, even if the window
        // closes meanwhile.
        m_scriptDone = false;
        m_runner->start();
    } else if (headless()) {
        saveDefaultScreenshot();
        finishSession();
    }
}

void HostRun::saveDefaultScreenshot()
{
    QWidget *window = m_session->window();
    // Runs only when no --screenshot path was given. The file name carries the process id, so
    // concurrent runs write separate pictures.
    if (!window || !m_options.screenshot.isEmpty())
        return;
    const QString path = QDir::temp().filePath(QStringLiteral("ravlinc-host-%1.png").arg(QCoreApplication::applicationPid()));
    QString error;
    if (ScriptRunner::saveScreenshot(window, path, &error))
        printError(QStringLiteral("screenshot: %1").arg(path));
    else
        printError(error);
}

void HostRun::onScriptFinished(const QString &failure)
{
    m_scriptDone = true;
    if (!failure.isEmpty()) {
        printError(failure);
        // A failed step sets StepFailed, but the session still closes normally; otherwise
        // m_exitCode is left unchanged.
        m_exitCode = StepFailed;
    }
    finishSession();
}

// Modal windows left open are answered or cancelled first; the window goes through
// CloseWindow only from the outermost loop.
void HostRun::finishSession()
{
    if (!m_session->windowOpen()) {
        quitWhenDone();
        return;
    }
    // dismissActive handles only the topmost modal, so nested modals are dismissed one per pass,
    // innermost first, until none is active.
    if (m_watcher->dismissActive()) {
        QTimer::singleShot(kDismissPollMs, this, &HostRun::finishSession);
        return;
    }
    m_session->closeByHost();
    quitWhenDone();
}

void HostRun::quitWhenDone()
{
    // Reached both from the window's closed signal and after the script ends; whichever of the two
    // happens second quits the loop.
    if (!m_session->windowOpen() && m_scriptDone)
        QApplication::quit();
}

} // namespace ravlinc::host
