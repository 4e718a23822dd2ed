#pragma once
// The host's lookup window: a filter box over the rows of one lookup query, single or
// multiple choice. Typing in the filter keeps the rows that contain the text in any column;
// Down moves into the rows, Return takes the choice, Escape cancels.

#include "CompanyDatabase.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;
class QLabel;

namespace ravlinc::workcenter {

class LookupDialog : public QDialog {
    Q_OBJECT
public:
    LookupDialog(const QString &title, const QStringList &captions, const Rows &rows, bool multipleChoice,
                 const QString &filter, QWidget *parent = nullptr);

    // The chosen rows in list order: the ticked rows of a multiple choice (the current row
    // when none is ticked), the current row of a single choice; hidden rows never count.
    Rows chosenRows() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillRows(const QStringList &captions);
    void applyFilter(const QString &text);
    void showCount();

    Rows m_rows;
    bool m_multipleChoice;
    QLineEdit *m_filter;
    QTableWidget *m_grid;
    QLabel *m_count;
};

} // namespace ravlinc::workcenter
