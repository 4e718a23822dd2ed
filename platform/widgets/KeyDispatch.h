#pragma once
// The application's hooks that feed the forms: focus changes (for the active control and
// enter/exit) and keys (key preview: the form sees key down and key press before the control;
// then the control's own key events; then Enter and Escape for default and cancel buttons).

#include <QObject>

class QKeyEvent;
class QWidget;

namespace ravlinc {

class TControl;
class TForm;

class KeyDispatch : public QObject {
    Q_OBJECT
public:
    // Installs the hooks once per application.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPressed(QWidget *receiver, TForm &form, QKeyEvent &event);
    bool keyReleased(TForm &form, TControl *control, QKeyEvent &event);
    bool resend(QWidget *receiver, const QKeyEvent &event, QChar keyChar);

    bool m_resending = false;
};

} // namespace ravlinc
