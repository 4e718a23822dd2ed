/*
 * Shows a message box built from a dialog type and a set of buttons, and turns the clicked button
 * into a modal result. Tables indexed by the button and type enumerations supply each button's
 * name, caption and result, and each type's icon and default title. Buttons are found again by a
 * name stored as a widget property, which the default and escape choices, caption changes and exec
 * all use. A presenter installed with setPresenter may answer exec instead of the box.
 */
#include "platform/widgets/MessageDialog.h"

#include "platform/widgets/DialogProperties.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <array>

namespace ravlinc {

namespace {

struct ButtonInfo {
    const char16_t *name;
    const char16_t *caption;  // the platform's own caption
    int modalResult;
};

// Indexed by TMsgDlgBtn value, so the entries follow the enumeration's order; at() throws for a
// value past the end.
constexpr std::array<ButtonInfo, 11> buttonInfos{{
    {u"Yes", u"&Yes", mrYes},
    {u"No", u"&No", mrNo},
    {u"OK", u"OK", mrOk},
    {u"Cancel", u"Cancel", mrCancel},
    {u"Abort", u"&Abort", mrAbort},
    {u"Retry", u"&Retry", mrRetry},
    {u"Ignore", u"&Ignore", mrIgnore},
    {u"All", u"&All", mrAll},
    {u"NoToAll", u"N&o to All", mrNoToAll},
    {u"YesToAll", u"Yes to &All", mrYesToAll},
    {u"Help", u"&Help", mrNone},
}};

struct TypeInfo {
    QMessageBox::Icon icon;
    const char16_t *title;  // the platform's caption when the dialog is given none
};

constexpr std::array<TypeInfo, 5> typeInfos{{
    {QMessageBox::Warning, u"Warning"},
    {QMessageBox::Critical, u"Error"},
    {QMessageBox::Information, u"Information"},
    {QMessageBox::Question, u"Confirm"},
    {QMessageBox::NoIcon, u""},
}};

const ButtonInfo &infoOf(TMsgDlgBtn button)
{
    return buttonInfos.at(size_t(button));
}

TMessageDialog::Presenter &currentPresenter()
{
    static TMessageDialog::Presenter presenter;
    return presenter;
}

QString titleFor(TMsgDlgType type)
{
    const QString title = QString::fromUtf16(typeInfos.at(size_t(type)).title);
    // An empty title, as for the type without an icon, falls back to the application's name.
    return title.isEmpty() ? QApplication::applicationName() : title;
}

} // namespace

// An empty button set becomes OK alone, so m_buttons always holds a button for defaultButton's
// fallback.
TMessageDialog::TMessageDialog(const QString &text, TMsgDlgType type, const TMsgDlgButtons &buttons, QWidget *parent)
    : m_type(type), m_buttons(buttons.isEmpty() ? TMsgDlgButtons{mbOK} : buttons),
      m_box(new QMessageBox(typeInfos.at(size_t(type)).icon, titleFor(type), text, QMessageBox::NoButton, parent))
{
    // Each button takes AcceptRole and is tagged with its name, so exec tells the buttons apart by
    // which one was clicked, not by role.
    for (TMsgDlgBtn button : m_buttons) {
        QPushButton *push = m_box->addButton(QString::fromUtf16(infoOf(button).caption), QMessageBox::AcceptRole);
        push->setProperty(kDialogButtonProperty, buttonName(button));
    }
    m_box->setDefaultButton(pushButton(defaultButton()));
    m_box->setEscapeButton(pushButton(cancelButton()));
}

TMessageDialog::~TMessageDialog()
{
    delete m_box;
}

QString TMessageDialog::buttonName(TMsgDlgBtn button)
{
    return QString::fromUtf16(infoOf(button).name);
}

int TMessageDialog::modalResultOf(TMsgDlgBtn button)
{
    return infoOf(button).modalResult;
}

QString TMessageDialog::text() const
{
    return m_box->text();
}

TMsgDlgBtn TMessageDialog::defaultButton() const
{
    // OK wins over Yes, else the container's first button is used; with {mbCancel, mbOK}, OK is
    // the default and Cancel the escape.
    for (TMsgDlgBtn preferred : {mbOK, mbYes})
        if (m_buttons.contains(preferred))
            return preferred;
    return m_buttons.first();
}

TMsgDlgBtn TMessageDialog::cancelButton() const
{
    // Cancel, then No, then OK; a dialog with none of these escapes to its default button.
    for (TMsgDlgBtn preferred : {mbCancel, mbNo, mbOK})
        if (m_buttons.contains(preferred))
            return preferred;
    return defaultButton();
}

QString TMessageDialog::caption() const
{
    return m_box->windowTitle();
}

void TMessageDialog::setCaption(const QString &caption)
{
    m_box->setWindowTitle(caption);
}

QString TMessageDialog::buttonCaption(TMsgDlgBtn button) const
{
    const QPushButton *push = pushButton(button);
    return push ? push->text() : QString();
}

void TMessageDialog::setButtonCaption(TMsgDlgBtn button, const QString &caption)
{
    if (QPushButton *push = pushButton(button))
        push->setText(caption);
}

void TMessageDialog::setFont(const QFont &font)
{
    m_box->setFont(font);
}

int TMessageDialog::exec()
{
    // A presenter returning a value answers without the box being shown; returning nothing falls
    // through to the real dialog.
    if (currentPresenter())
        if (const std::optional<int> answer = currentPresenter()(*this))
            return *answer;
    m_box->exec();
    const QAbstractButton *clicked = m_box->clickedButton();
    // Closing the box without a button counts as the cancel button.
    if (!clicked)
        return modalResultOf(cancelButton());
    for (TMsgDlgBtn button : m_buttons)
        if (clicked == pushButton(button))
            return modalResultOf(button);
    return modalResultOf(cancelButton());
}

TMessageDialog::Presenter TMessageDialog::setPresenter(Presenter presenter)
{
    // Returns the previous presenter so the caller can put it back.
    return std::exchange(currentPresenter(), std::move(presenter));
}

QPushButton *TMessageDialog::pushButton(TMsgDlgBtn button) const
{
    // A button not in this dialog yields null, which buttonCaption and setButtonCaption both check
    // for.
    for (QAbstractButton *candidate : m_box->buttons())
        if (candidate->property(kDialogButtonProperty).toString() == buttonName(button))
            return qobject_cast<QPushButton *>(candidate);
    return nullptr;
}

int MessageDlg(const QString &text, TMsgDlgType type, const TMsgDlgButtons &buttons, QWidget *parent)
{
    TMessageDialog dialog(text, type, buttons, parent);
    return dialog.exec();
}

} // namespace ravlinc
