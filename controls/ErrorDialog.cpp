/*
 * Sends error texts to one process-wide, replaceable presenter and falls back to a modal error box
 * with an OK button while it is empty; setPresenter swaps it in and returns the previous one.
 */
#include "controls/ErrorDialog.h"

#include "platform/widgets/MessageDialog.h"

namespace ravlinc {

namespace {

ErrorDialog::Presenter &presenter()
{
    static ErrorDialog::Presenter current;
    return current;
}

} // namespace

void ErrorDialog::show(const QString &text)
{
    if (presenter())
        presenter()(text);
    else
        MessageDlg(text, mtError, {mbOK});
}

ErrorDialog::Presenter ErrorDialog::setPresenter(Presenter replacement)
{
    return std::exchange(presenter(), std::move(replacement));
}

} // namespace ravlinc
