#include "controls/ErrorDialog.h"

#include <QMessageBox>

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
        QMessageBox::critical(nullptr, QString(), text, QMessageBox::Ok);
}

ErrorDialog::Presenter ErrorDialog::setPresenter(Presenter replacement)
{
    return std::exchange(presenter(), std::move(replacement));
}

} // namespace ravlinc
