#pragma once
// A shown window for the controls, with their error dialogs recorded instead of shown.

#include "controls/ErrorDialog.h"
#include "tests/widgets/ShownForm.h"

namespace ravlinc::test {

class ControlForm : public ShownForm {
protected:
    void SetUp() override
    {
        ShownForm::SetUp();
        previousPresenter = ErrorDialog::setPresenter([this](const QString &text) { dialogs << text; });
        form->resize(400, 300);
    }

    void TearDown() override
    {
        ShownForm::TearDown();
        ErrorDialog::setPresenter(previousPresenter);
        EXPECT_TRUE(reported.isEmpty()) << reported.join(u'\n').toStdString();
    }

    // Records the named event of a component into `events` as `label`.
    void record(TComponent *component, QStringView event, const QString &label)
    {
        component->setEventHandler(event, Event([this, label](QObject *, EventArgs &) { events << label; }));
    }

    QStringList dialogs;
    QStringList events;
    ErrorDialog::Presenter previousPresenter;
};

} // namespace ravlinc::test
