#pragma once
// The platform's message dialog: a text, a kind and a set of buttons, shown modally and answered
// with a modal result. Every message box of the plug-in and of the host goes through here, so a
// host (or a test) can watch them and answer them without a display.

#include "platform/widgets/Form.h"

#include <QFont>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QMessageBox;
class QPushButton;

namespace ravlinc {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = QList<TMsgDlgBtn>;

class TMessageDialog {
public:
    // Sees every dialog before it is shown; an answer (a modal result) stands for the user's
    // and the dialog is not shown, no answer shows it.
    using Presenter = std::function<std::optional<int>(const TMessageDialog &dialog)>;

    TMessageDialog(const QString &text, TMsgDlgType type, const TMsgDlgButtons &buttons, QWidget *parent = nullptr);
    ~TMessageDialog();
    TMessageDialog(const TMessageDialog &) = delete;
    TMessageDialog &operator=(const TMessageDialog &) = delete;

    // "OK", "Cancel", "Yes", "No", "Abort", "Retry", "Ignore", "All", "NoToAll", "YesToAll", "Help".
    static QString buttonName(TMsgDlgBtn button);
    // What the button answers: mbOK gives mrOk, mbYes mrYes, and so on (mbHelp answers mrNone).
    static int modalResultOf(TMsgDlgBtn button);

    QString text() const;
    TMsgDlgType type() const { return m_type; }
    const TMsgDlgButtons &buttons() const { return m_buttons; }
    // The button Enter presses: OK, else Yes, else the first one.
    TMsgDlgBtn defaultButton() const;
    // The button Escape presses: Cancel, else No, else OK, else the default one.
    TMsgDlgBtn cancelButton() const;

    QString caption() const;
    void setCaption(const QString &caption);
    QString buttonCaption(TMsgDlgBtn button) const;
    void setButtonCaption(TMsgDlgBtn button, const QString &caption);
    void setFont(const QFont &font);

    // Shows the dialog modally (or lets the presenter answer) and returns the modal result.
    int exec();

    static Presenter setPresenter(Presenter presenter);

private:
    QPushButton *pushButton(TMsgDlgBtn button) const;

    TMsgDlgType m_type;
    TMsgDlgButtons m_buttons;
    QMessageBox *m_box;
};

// The one-call form: create, show, answer.
int MessageDlg(const QString &text, TMsgDlgType type, const TMsgDlgButtons &buttons, QWidget *parent = nullptr);

} // namespace ravlinc
