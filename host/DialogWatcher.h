#pragma once
// Watches the modal windows that open during a session: the message dialogs of the plug-in
// (kind, text, buttons and the answer are logged) and the host's own windows (lookup, date
// picker, phrases). A script answers the next message dialog by button name. Without a
// display nobody else can: a message dialog that no step is about to answer gets its default
// button, and a host window is cancelled once no steps are left; both are logged.

#include "host/SessionLog.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QDialog;
class QMessageBox;

namespace ravlinc::host {

class DialogWatcher : public QObject {
    Q_OBJECT
public:
    struct Policy {
        bool headless = false;
        std::function<bool()> nextStepAnswers;  // the next script step answers a message dialog
        std::function<bool()> stepsLeft;        // the script still has steps to act
    };

    DialogWatcher(SessionLog &log, Policy policy, QObject *parent = nullptr);

    // Answers the open message dialog with the button, or the next one to open. False with the
    // reason when the open dialog has no such button.
    bool answer(const QString &button, QString *error);
    // Answers or cancels the active modal window as nobody did; false when none is open.
    bool dismissActive();

    // "OK", "Yes", ... the names script steps use.
    static QStringList buttonNames(const QMessageBox *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QDialog *dialog);
    void actOnShown(QPointer<QDialog> dialog);
    void press(QAbstractButton *button, const QString &by);
    void logAnswer(QMessageBox *box, QAbstractButton *button);
    void logWindowResult(QDialog *dialog, int result);

    SessionLog &m_log;
    Policy m_policy;
    QStringList m_pendingAnswers;
    QString m_answeredBy;
};

} // namespace ravlinc::host
