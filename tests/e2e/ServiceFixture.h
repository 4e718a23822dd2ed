#pragma once
// A running ravlinc-appserver over a SQLite file in a fresh temporary folder.

#include "RawWire.h"

#include "appserver/launch/AppServerProcess.h"
#include "outside/reportcounter/ReportCounterModule.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace ravlinc::testing {

inline QString appServerProgram()
{
    return QStringLiteral(RAVLINC_BIN_DIR "/ravlinc-appserver");
}

class ServiceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        startService(0);
    }

    // Options of `serve` for the tests of a fixture.
    virtual QStringList serviceOptions() const { return {}; }
    // Open files the service may have; 0: as many as the tests have.
    virtual int serviceDescriptorLimit() const { return 0; }

    void startService(quint16 port)
    {
        m_service = std::make_unique<appserver::AppServerProcess>(appServerProgram(), databaseSpec(),
                                                                  m_dir.filePath(QStringLiteral("serve.log")));
        m_service->setOptions(serviceOptions());
        m_service->limitDescriptors(serviceDescriptorLimit());
        QString error;
        ASSERT_TRUE(m_service->start(port, &error)) << error.toStdString();
    }

    // A raw client that has opened the server class.
    std::unique_ptr<RawWire> openedClient()
    {
        auto raw = std::make_unique<RawWire>();
        EXPECT_TRUE(raw->connectTo(port()));
        raw->send(wire::Message::open(reportcounter::kModuleClassName));
        const auto ready = raw->answer();
        EXPECT_TRUE(ready && ready->op == wire::Message::Op::Ready);
        return raw;
    }

    QString databaseSpec() const { return QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("server.db")); }
    quint16 port() const { return m_service->port(); }

    QTemporaryDir m_dir;
    std::unique_ptr<appserver::AppServerProcess> m_service;
};

} // namespace ravlinc::testing
