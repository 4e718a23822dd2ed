#pragma once
// A running ravlinc-appserver over a SQLite file in a fresh temporary folder.

#include "appserver/launch/AppServerProcess.h"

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

    void startService(quint16 port)
    {
        m_service = std::make_unique<appserver::AppServerProcess>(appServerProgram(), databaseSpec(),
                                                                  m_dir.filePath(QStringLiteral("serve.log")));
        QString error;
        ASSERT_TRUE(m_service->start(port, &error)) << error.toStdString();
    }

    QString databaseSpec() const { return QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("server.db")); }
    quint16 port() const { return m_service->port(); }

    QTemporaryDir m_dir;
    std::unique_ptr<appserver::AppServerProcess> m_service;
};

} // namespace ravlinc::testing
