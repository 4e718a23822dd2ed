/*
 * Gives benchmarks a scratch folder under the data folder. It starts the server executable found
 * beside the benchmark binary, with a SQLite file and a log in that folder, and builds a sample
 * job record along with a check for job references. startService must come before port() returns
 * anything but 0; stopService sends SIGTERM and drops the process.
 */
#include "AppServerBenchSetup.h"

#include "outside/reportcounter/DefaultDatabase.h"

#include <QCoreApplication>
#include <QDir>

namespace ravlinc::bench {

AppServerBenchSetup::AppServerBenchSetup()
    : m_dir((QDir().mkpath(reportcounter::dataFolder()), QDir(reportcounter::dataFolder()).filePath(QStringLiteral("bench-XXXXXX"))))
{
}

bool AppServerBenchSetup::startService(BenchResult &result)
{
    m_service = std::make_unique<appserver::AppServerProcess>(
        QCoreApplication::applicationDirPath() + QStringLiteral("/ravlinc-appserver"),
        QStringLiteral("sqlite:") + path(QStringLiteral("service.db")), path(QStringLiteral("service.log")));
    // A missing scratch folder and a failed start both end in the same invalid result, each with
    // its reason.
    QString error = m_dir.isValid() ? QString() : QStringLiteral("no scratch folder in ") + reportcounter::dataFolder();
    if (error.isEmpty() && m_service->start(0, &error))
        return true;
    result.valid = false;
    result.note = QStringLiteral("cannot start the service: ") + error;
    return false;
}

void AppServerBenchSetup::stopService()
{
    if (m_service)
        m_service->terminate();
    m_service.reset();
}

Variant benchJobRecord()
{
    Variant header = Variant::array(1, 14);
    const QVector<Variant> items{"RAVLIN", 14, 3, "DEMO", "DS", "demo", Variant::dateTime(46003.4), "RAVLINS.Class1", "R",
                                 0, Variant::dateTime(46003.4), "", 1, ".pdf"};
    // Entry i of the list lands in header item i+1, so the 14 values fill items 1 to 14.
    for (int i = 0; i < items.size(); ++i)
        header.item(i + 1) = items[i];
    Variant texts = Variant::array(1, 3);
    Variant values = Variant::array(1, 3);
    for (int i = 1; i <= 3; ++i) {
        texts.item(i) = Variant::list({QStringLiteral("条件%1").arg(i), QStringLiteral("sp0%1").arg(i)});
        values.item(i) = Variant::list({4, QStringLiteral("A%1").arg(i), QStringLiteral("Z%1").arg(i)});
    }
    return Variant::list({header, texts, values});
}

bool isJobReference(const QString &answer)
{
    return answer.size() == 8 && answer.compare(QLatin1String("ERROR"), Qt::CaseInsensitive) != 0;
}

} // namespace ravlinc::bench
