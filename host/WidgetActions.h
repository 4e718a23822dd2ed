#pragma once
// What a user does to a control, done through real key and mouse events: focus it, type,
// press keys, click (buttons, check boxes, tab sheets, menu items), choose in a combo box.
// Each answers false with the reason when the control cannot take the action.

#include <QString>

class QObject;
class QWidget;

namespace ravlinc::host {

class WidgetActions {
public:
    static bool focus(QObject *target, QString *error);
    static bool type(QWidget *into, const QString &text);
    // A key sequence as QKeySequence reads it ("F2", "Ctrl+PgDown"), to the focused control.
    static bool key(QWidget *window, const QString &sequence, QString *error);
    static bool click(QObject *target, QString *error);
    static bool chooseIndex(QObject *target, int index, QString *error);
    static bool chooseText(QObject *target, const QString &text, QString *error);
};

} // namespace ravlinc::host
