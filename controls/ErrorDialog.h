#pragma once
// The controls' error dialogs: a message with an OK button. Tests put a recorder in place of
// the modal box.

#include <QString>

#include <functional>

namespace ravlinc {

class ErrorDialog {
public:
    using Presenter = std::function<void(const QString &text)>;

    static void show(const QString &text);
    // Returns the presenter it replaces; an empty one restores the modal box.
    static Presenter setPresenter(Presenter presenter);
};

} // namespace ravlinc
