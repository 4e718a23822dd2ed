/*
 * Implements the test window. OpenWindow records each parameter list and accepts it only when its
 * high index reaches the extra entry; otherwise it posts its own close. HostData records the data,
 * then either throws or keeps it as the job result with exit code 1. UserID and CompanyID read the
 * first two entries of the latest parameters, and a process-wide log collects the entries from the
 * window's own handlers.
 */
#include "tests/plugin/TestWindow.h"

#include <QFileInfo>

#include <stdexcept>

namespace ravlinc::test {

namespace {

// A list is accepted only when its high() reaches this index, as the five-item list DS, DEMO,
// DEMODB, 0, extra does.
constexpr int kParamExtra = 4;

void logOwn(const QString &what) { TestWindow::log() << what; }

// Searches nested lists depth first, so "raise" anywhere in the data, for example {0, {"raise"}},
// makes HostData throw.
bool holdsRaise(const Variant &data)
{
    if (!data.isArray())
        return data.toString() == QLatin1String("raise");
    for (const Variant &item : data.items())
        if (holdsRaise(item))
            return true;
    return false;
}

} // namespace

TestWindow::TestWindow(TComponent *owner) : HostedWindow(owner)
{
    setEventHandler(u"OnShow", Event([](QObject *, EventArgs &) { logOwn(QStringLiteral("own OnShow")); }));
    setEventHandler(u"OnHide", Event([](QObject *, EventArgs &) { logOwn(QStringLiteral("own OnHide")); }));
    setEventHandler(u"OnDestroy", Event([](QObject *, EventArgs &) { logOwn(QStringLiteral("own OnDestroy")); }));
    // The report windows free themselves when closed.
    setEventHandler(u"OnClose", Event([](QObject *, EventArgs &args) { args.action = caFree; }));
}

QStringList &TestWindow::log()
{
    // A function-local static gives one list for the whole process, built on first use.
    static QStringList entries;
    return entries;
}

bool TestWindow::OpenWindow(const Variant &param)
{
    openedWith << param;
    if (param.isArray() && param.high() >= kParamExtra)
        return true;
    PostClose();
    return false;
}

void TestWindow::HostData(const Variant &data)
{
    received << data;
    if (holdsRaise(data))
        throw std::runtime_error("refused");
    exitCode = 1;
    jobResult = data;
}

QString TestWindow::UserID() const
{
    // Empty before the first OpenWindow; otherwise entry 0 of the latest parameters.
    return openedWith.isEmpty() ? QString() : openedWith.last().at(0).toString();
}

QString TestWindow::CompanyID() const
{
    return openedWith.isEmpty() ? QString() : openedWith.last().at(1).toString();
}

QString TestWindow::ProgramCode() const
{
    // Keeps up to six characters of the module file's base name, upper-cased: a module path ending
    // in RAVLINC.so gives RAVLIN.
    return QFileInfo(moduleName).completeBaseName().left(6).toUpper();
}

} // namespace ravlinc::test
