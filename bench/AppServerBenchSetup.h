#pragma once
// What the application server benchmarks share: a scratch folder in the default data folder
// (disk, as in an installation), the service started there, and a job record as the report
// window sends it.

#include "Benchmark.h"

#include "appserver/launch/AppServerProcess.h"

#include <ravlinc/Variant.h>

#include <QTemporaryDir>

#include <memory>

namespace ravlinc::bench {

class AppServerBenchSetup {
public:
    AppServerBenchSetup();

    QString path(const QString &file) const { return m_dir.filePath(file); }
    // Starts ravlinc-appserver on a free loopback port over a SQLite file here; on failure
    // marks the result invalid with the reason.
    bool startService(BenchResult &result);
    quint16 port() const { return m_service ? m_service->port() : 0; }
    void stopService();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<appserver::AppServerProcess> m_service;
};

// A queue job of the report window, 14 header items, three conditions.
Variant benchJobRecord();

// A job reference as the service answers it.
bool isJobReference(const QString &answer);

} // namespace ravlinc::bench
