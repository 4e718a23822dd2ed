#pragma once
// A controller taken through GetController, its notifications written to the shared log.

#include "plugin/DLLFunc.h"
#include "plugin/DLLRPCtrller.h"
#include "tests/plugin/TestWindow.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace ravlinc::test {

inline void logNotification(void *, std::int32_t code, TDLLBaseController *)
{
    TestWindow::log() << QStringLiteral("notify %1").arg(code);
}

// USER, COMPANY, DB, host window, extra: the first `count` of them.
inline Variant openParams(int count = 5)
{
    const QVector<Variant> all = {"DS", "DEMO", "DEMODB", 0, "extra"};
    return Variant::list(all.mid(0, count));
}

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestWindow::log().clear();
        controller.reset(dynamic_cast<TDLLRPCtrller *>(GetController()));
        ASSERT_TRUE(controller);
        controller->OnNotify = {&logNotification, nullptr};
    }

    TestWindow *window() const { return dynamic_cast<TestWindow *>(controller->Window.data()); }

    void open(int paramCount = 5) { ASSERT_EQ(controller->Open(openParams(paramCount)), 0); }

    // Lets posted closes and frees run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<TDLLRPCtrller> controller;
};

} // namespace ravlinc::test
