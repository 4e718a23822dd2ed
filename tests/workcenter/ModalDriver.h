#pragma once
// Acting on the host's modal windows the way a user would: the steps run once the window is
// shown and active, with real key and mouse events.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace ravlinc::workcenter::test {

// Runs `act` on the next modal window as soon as it is shown and has the focus; a window
// that does not get there within about 5 s is cancelled.
inline void whenModalShown(std::function<void(QWidget *)> act, int attemptsLeft = 500)
{
    QTimer::singleShot(10, [act = std::move(act), attemptsLeft]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && QApplication::activeWindow() == modal && QApplication::focusWidget())
            act(modal);
        else if (attemptsLeft > 0)
            whenModalShown(std::move(act), attemptsLeft - 1);
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject(); // never leave a test waiting on a window nobody answers
    });
}

template <typename T>
T *child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}

} // namespace ravlinc::workcenter::test
