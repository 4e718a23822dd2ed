/*
 * SetUp swaps in a reporter that appends each message to reported, then makes the form; TearDown
 * frees any surviving form and restores the old reporter. add() gives each control the form as
 * owner, and the given parent or else the form.
 */
#pragma once
// A window shown offscreen and active, freed at the end of the test; escaped exceptions collected.

#include "platform/widgets/EventDispatch.h"
#include "platform/widgets/Form.h"

#include <QTest>

#include <gtest/gtest.h>

namespace ravlinc::test {

class ShownForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousReporter = EventDispatch::setReporter([this](const QString &m) { reported << m; });
        form = new TForm;
    }

    void TearDown() override
    {
        if (form)
            form->Free();
        EventDispatch::setReporter(previousReporter);
    }

    void show()
    {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    template <class T>
    T *add(const QString &name, TControl *parent = nullptr)
    {
        auto *control = new T(form);
        control->SetName(name);
        control->SetParent(parent ? parent : form);
        return control;
    }

    // QPointer reads null once the form is destroyed, so TearDown skips Free.
    QPointer<TForm> form;
    QStringList reported;
    EventDispatch::Reporter previousReporter;
};

} // namespace ravlinc::test
