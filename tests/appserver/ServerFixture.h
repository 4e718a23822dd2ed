/*
 * Test base that opens a server database at a file in a new temporary folder before each test.
 * Subclasses must call its SetUp first; m_database is usable only if that SetUp passed.
 */
#pragma once
// A server database in a fresh temporary folder.

#include "outside/reportcounter/ServerDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ravlinc::testing {

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QString error;
        m_database = reportcounter::ServerDatabase::open(sqliteSpec(), &error);
        ASSERT_TRUE(m_database) << error.toStdString();
    }

    reportcounter::DatabaseAddress sqliteSpec() const
    {
        reportcounter::DatabaseAddress spec;
        spec.path = m_dir.filePath(QStringLiteral("server.db"));
        return spec;
    }

    QTemporaryDir m_dir;
    std::shared_ptr<reportcounter::ServerDatabase> m_database;
};

} // namespace ravlinc::testing
