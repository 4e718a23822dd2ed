#pragma once
// The host's phrase picker: the user's phrases and everyone's. Return or a double click takes
// the current phrase, Escape cancels.

#include <QDialog>

class QListWidget;

namespace ravlinc::workcenter {

class PhrasePickerDialog : public QDialog {
    Q_OBJECT
public:
    PhrasePickerDialog(const QString &title, const QStringList &phrases, QWidget *parent = nullptr);

    // The current phrase, or the empty text.
    QString chosenPhrase() const;

private:
    QListWidget *m_list;
};

} // namespace ravlinc::workcenter
