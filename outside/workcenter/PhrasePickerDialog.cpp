/*
 * Shows the phrases in one list with the first already current, so accepting at once takes it. The
 * answer is read back from the current item after the dialog closes.
 */
#include "PhrasePickerDialog.h"

#include "OkCancelButtons.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace ravlinc::workcenter {

PhrasePickerDialog::PhrasePickerDialog(const QString &title, const QStringList &phrases, QWidget *parent)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmPhrase"));
    setWindowTitle(title);
    m_list->setObjectName(QStringLiteral("lstPhrases"));
    m_list->addItems(phrases);
    // An empty list has no current item, so chosenPhrase answers the empty text.
    if (!phrases.isEmpty())
        m_list->setCurrentRow(0);
    QDialogButtonBox *buttons = okCancelButtons(this);
    // Activating an item, by double click or by the key the platform uses, accepts with that item
    // current.
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    m_list->setFocus();
}

QString PhrasePickerDialog::chosenPhrase() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->text() : QString();
}

} // namespace ravlinc::workcenter
