/*
 * Tests for the message dialog: which buttons take the default and cancel roles for each set of
 * buttons, how an installed presenter answers in place of a shown box, and what a real box returns
 * when a button is clicked or the box is closed. The tests that show a box queue a zero-delay
 * timer before calling MessageDlg. The timer runs only once the dialog's modal loop is turning, so
 * it can find the box through QApplication::activeModalWidget and act on it.
 */
#include "platform/widgets/MessageDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace ravlinc {
namespace {

struct ButtonRoles {
    TMsgDlgButtons buttons;
    TMsgDlgBtn defaultButton;
    TMsgDlgBtn cancelButton;
};

TEST(MessageDialog, DefaultAndCancelButtonsFollowThePlatformsPreference)
{
    // For example, {mbYes, mbNo} with no Cancel button makes mbNo the cancel button. {mbAbort,
    // mbRetry, mbIgnore} uses mbAbort for both roles, and an empty set falls back to mbOK for
    // both.
    const ButtonRoles cases[] = {
        {{mbOK}, mbOK, mbOK},
        {{mbOK, mbCancel}, mbOK, mbCancel},
        {{mbYes, mbNo, mbCancel}, mbYes, mbCancel},
        {{mbYes, mbNo}, mbYes, mbNo},
        {{mbAbort, mbRetry, mbIgnore}, mbAbort, mbAbort},
        {{}, mbOK, mbOK},
    };
    for (const ButtonRoles &roles : cases) {
        TMessageDialog dialog(QStringLiteral("text"), mtWarning, roles.buttons);
        EXPECT_EQ(dialog.defaultButton(), roles.defaultButton);
        EXPECT_EQ(dialog.cancelButton(), roles.cancelButton);
    }
}

TEST(MessageDialog, PresenterAnswersInsteadOfTheUser)
{
    QString seen;
    // setPresenter returns the presenter it replaces, which is put back at the end so later tests
    // show real boxes. This presenter records the dialog's text, caption and No caption, then
    // answers mrNo.
    const auto previous = TMessageDialog::setPresenter([&](const TMessageDialog &dialog) -> std::optional<int> {
        seen = dialog.text() + u'|' + dialog.caption() + u'|' + dialog.buttonCaption(mbNo);
        return TMessageDialog::modalResultOf(mbNo);
    });
    TMessageDialog dialog(QStringLiteral("删除?"), mtConfirmation, {mbYes, mbNo});
    dialog.setCaption(QStringLiteral("报表"));
    dialog.setButtonCaption(mbNo, QStringLiteral("否(&N)"));
    EXPECT_EQ(dialog.exec(), mrNo);
    EXPECT_EQ(seen, QStringLiteral("删除?|报表|否(&N)"));
    TMessageDialog::setPresenter(previous);
}

TEST(MessageDialog, ShownDialogAnswersTheClickedButtonsModalResult)
{
    // The button is found by its displayed text "&Retry", and clicking it must make MessageDlg
    // return mrRetry.
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *button : box->buttons())
            if (button->text() == QStringLiteral("&Retry"))
                button->click();
    });
    EXPECT_EQ(MessageDlg(QStringLiteral("again?"), mtError, {mbAbort, mbRetry, mbIgnore}), mrRetry);
}

TEST(MessageDialog, EscapeAnswersTheCancelButton)
{
    // Closing the box is answered as the cancel button, which is mbNo for a Yes/No set, so the
    // result is mrNo.
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    EXPECT_EQ(MessageDlg(QStringLiteral("go on?"), mtWarning, {mbYes, mbNo}), mrNo);
}

} // namespace
} // namespace ravlinc
