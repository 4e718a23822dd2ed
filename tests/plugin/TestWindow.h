#pragma once
// A small report window for driving the controller: it keeps what the controller handed it, runs
// its own show, hide and destroy handlers (logged), and closes itself when the parameters are short.

#include "plugin/HostedWindow.h"

#include <QStringList>

namespace ravlinc::test {

class TestWindow : public HostedWindow {
public:
    explicit TestWindow(TComponent *owner);

    // Shared with the tests in the same process: the window's own handlers and the host's callback write here.
    static QStringList &log();

    void SetModuleName(const QString &path) override { moduleName = path; }
    void SetHostServices(const Variant &services) override { hostServices = services; }
    bool OpenWindow(const Variant &param) override;
    // Raises for data that holds the text "raise"; otherwise keeps it as the job result.
    void HostData(const Variant &data) override;

    QString Version() const override { return QStringLiteral("870401-0.00.00"); }
    int ExitCode() const override { return exitCode; }
    Variant JobResult() const override { return jobResult; }
    QString UserID() const override;
    QString CompanyID() const override;
    QString ProgramCode() const override;
    QString ProgramName() const override { return QStringLiteral("Test report"); }

    QString moduleName;
    Variant hostServices;
    QVector<Variant> openedWith;
    QVector<Variant> received;
    int exitCode = 0;
    Variant jobResult;
};

} // namespace ravlinc::test
