/*
 * Tracks modal dialogs through an application-wide event filter. The first Show of each modal
 * QDialog marks it with a property, connects its result signal to a logger, and schedules
 * actOnShown for a later event-loop pass. There a queued script answer is pressed, or, in a
 * headless run, the policy decides whether to dismiss the dialog. press records who answered in
 * m_answeredBy; the logging slot reads and clears it, so an answer with no recorded source is
 * logged as the user's.
 */
#include "host/DialogWatcher.h"

#include "platform/widgets/DialogProperties.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QJsonArray>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdio>

namespace ravlinc::host {

namespace {

struct IconKind {
    QMessageBox::Icon icon;
    const char *kind;
};

// kindOf scans this table in order and returns the first entry whose icon matches.
constexpr std::array<IconKind, 5> kIconKinds{{
    {QMessageBox::Warning, "warning"},
    {QMessageBox::Critical, "error"},
    {QMessageBox::Information, "information"},
    {QMessageBox::Question, "confirmation"},
    {QMessageBox::NoIcon, "custom"},
}};

const char kWatchedProperty[] = "ravlincHostWatched";

QString kindOf(const QMessageBox *box)
{
    for (const IconKind &entry : kIconKinds)
        if (entry.icon == box->icon())
            return QLatin1String(entry.kind);
    return QStringLiteral("custom");
}

QString buttonName(const QMessageBox *box, const QAbstractButton *button)
{
    // A name the plug-in set on the button through this property takes precedence over the
    // standard or visible text.
    if (const QString name = button->property(kDialogButtonProperty).toString(); !name.isEmpty())
        return name;
    const QMessageBox::StandardButton standard = box->standardButton(const_cast<QAbstractButton *>(button));
    // Ok is named OK whatever its translated text. Other buttons use their text with mnemonic
    // ampersands removed, so &Yes becomes Yes.
    if (standard == QMessageBox::Ok)
        return QStringLiteral("OK");
    return button->text().remove(QLatin1Char('&'));
}

QAbstractButton *buttonNamed(const QMessageBox *box, const QString &name)
{
    for (QAbstractButton *button : box->buttons())
        if (buttonName(box, button).compare(name, Qt::CaseInsensitive) == 0)
            return button;
    return nullptr;
}

// Falls back from the default button to the escape button, then to the first button. A box with no
// buttons gives null, which press ignores.
QAbstractButton *defaultButtonOf(QMessageBox *box)
{
    if (box->defaultButton())
        return box->defaultButton();
    if (box->escapeButton())
        return box->escapeButton();
    return box->buttons().value(0);
}

} // namespace

DialogWatcher::DialogWatcher(SessionLog &log, Policy policy, QObject *parent)
    : QObject(parent), m_log(log), m_policy(std::move(policy))
{
    // Filters the events of every object in the application, so each dialog's Show passes through
    // eventFilter.
    qApp->installEventFilter(this);
}

QStringList DialogWatcher::buttonNames(const QMessageBox *box)
{
    QStringList names;
    for (const QAbstractButton *button : box->buttons())
        names << buttonName(box, button);
    return names;
}

bool DialogWatcher::answer(const QString &button, QString *error)
{
    // Only a message box counts here. With no modal active, or with another kind of modal window
    // active, the answer waits in the queue for the next message box to be shown.
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) {
        m_pendingAnswers << button;
        return true;
    }
    QAbstractButton *target = buttonNamed(box, button);
    if (!target) {
        *error = QStringLiteral("the message dialog has no button \"%1\" (it has %2)")
                     .arg(button, buttonNames(box).join(QStringLiteral(", ")));
        return false;
    }
    press(target, QStringLiteral("script"));
    return true;
}

bool DialogWatcher::dismissActive()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        press(defaultButtonOf(box), QStringLiteral("default"));
    } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        // Set before reject so that logWindowResult, reached through finished, logs the cancel as
        // done by default.
        m_answeredBy = QStringLiteral("default");
        dialog->reject();
    } else {
        // A modal widget that is not a dialog is only closed; it is not logged, since watch
        // connects only dialogs.
        modal->close();
    }
    return true;
}

bool DialogWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // Show arrives again whenever a dialog is reshown. The property makes watch run once per
    // dialog object, so its signals are never connected twice.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isModal() && !dialog->property(kWatchedProperty).toBool())
            watch(dialog);
    }
    return QObject::eventFilter(watched, event);
}

void DialogWatcher::watch(QDialog *dialog)
{
    dialog->setProperty(kWatchedProperty, true);
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        connect(box, &QMessageBox::buttonClicked, this, [this, box](QAbstractButton *button) { logAnswer(box, button); });
    } else {
        connect(dialog, &QDialog::finished, this, [this, dialog](int result) { logWindowResult(dialog, result); });
    }
    // Acted on once it is up and running its own loop.
    QTimer::singleShot(0, this, [this, guarded = QPointer<QDialog>(dialog)] { actOnShown(guarded); });
}

void DialogWatcher::actOnShown(QPointer<QDialog> dialog)
{
    // The guarded pointer is null if the dialog was deleted before the zero-time timer fired. The
    // dialog may also be hidden already if it was answered meanwhile.
    if (!dialog || !dialog->isVisible())
        return;
    auto *box = qobject_cast<QMessageBox *>(dialog.data());
    // Queued script answers come before headless handling, one answer per shown box, first in
    // first out. A name the box lacks is printed and the box is left open.
    if (box && !m_pendingAnswers.isEmpty()) {
        const QString wanted = m_pendingAnswers.takeFirst();
        QString error;
        if (!answer(wanted, &error))
            std::fprintf(stderr, "ravlinc-host: %s\n", qPrintable(error));
        return;
    }
    if (!m_policy.headless)
        return;
    // In a headless run, a message box is dismissed unless the next step answers it, and any other
    // dialog is dismissed only once no steps are left. A missing callback counts as false, so
    // without a script every modal is dismissed.
    if (box && !(m_policy.nextStepAnswers && m_policy.nextStepAnswers()))
        dismissActive();
    else if (!box && !(m_policy.stepsLeft && m_policy.stepsLeft()))
        dismissActive();
}

void DialogWatcher::press(QAbstractButton *button, const QString &by)
{
    if (!button)
        return;
    // Set before the click, because the click can reach logAnswer through buttonClicked while it
    // is still running, and logAnswer reads this value then.
    m_answeredBy = by;
    // A real click; a button the box has not laid out yet is clicked from code.
    if (button->isVisible())
        QTest::mouseClick(button, Qt::LeftButton);
    else
        button->click();
}

void DialogWatcher::logAnswer(QMessageBox *box, QAbstractButton *button)
{
    // exchange reads and clears the source together, so a later click by the user is not credited
    // to the script or the default.
    const QString by = std::exchange(m_answeredBy, QString());
    if (by == QLatin1String("default"))
        std::fprintf(stderr, "ravlinc-host: message \"%s\" answered %s\n", qPrintable(box->text()),
                     qPrintable(buttonName(box, button)));
    QJsonArray buttons;
    for (const QString &name : buttonNames(box))
        buttons.append(name);
    m_log.write({{"event", "message"},
                 {"kind", kindOf(box)},
                 {"caption", box->windowTitle()},
                 {"text", box->text()},
                 {"buttons", buttons},
                 {"answer", buttonName(box, button)},
                 {"by", by.isEmpty() ? QStringLiteral("user") : by}});
}

void DialogWatcher::logWindowResult(QDialog *dialog, int result)
{
    const QString by = std::exchange(m_answeredBy, QString());
    if (by == QLatin1String("default"))
        std::fprintf(stderr, "ravlinc-host: window \"%s\" cancelled\n", qPrintable(dialog->objectName()));
    // Any result other than Accepted, including a custom done code, is logged as Cancel.
    m_log.write({{"event", "window"},
                 {"name", dialog->objectName()},
                 {"caption", dialog->windowTitle()},
                 {"answer", result == QDialog::Accepted ? QStringLiteral("OK") : QStringLiteral("Cancel")},
                 {"by", by.isEmpty() ? QStringLiteral("user") : by}});
}

} // namespace ravlinc::host
