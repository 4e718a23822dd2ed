/*
 * Each test gets a new temporary folder and a WorkCenterManager made from settings naming
 * data/company.db inside it; service() hands the manager property of that name, with the name, to
 * automationOf.
 */
#pragma once
// A host object over a fresh demo company database in a temporary folder.

#include "outside/workcenter/WorkCenterManager.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ravlinc::workcenter::test {

class WorkCenterFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder that could not be made stops the test before the manager is built.
        ASSERT_TRUE(m_dir.isValid());
        manager = std::make_shared<WorkCenterManager>(settings());
    }

    HostSettings settings(HostLanguage language = HostLanguage::Simplified) const
    {
        return {databasePath(), language};
    }
    QString databasePath() const { return m_dir.filePath(QStringLiteral("data/company.db")); }
    AutomationPtr service(const char *name) const { return automationOf(manager->get(QLatin1String(name)), QLatin1String(name)); }

    std::shared_ptr<WorkCenterManager> manager;

private:
    QTemporaryDir m_dir;
};

} // namespace ravlinc::workcenter::test
