/*
 * Builds the lookup window over its own copy of the rows. Filtering only hides grid rows and never
 * removes them, so grid row r always shows m_rows[r]. This lets applyFilter, showCount and
 * chosenRows read m_rows and the grid side by side. The filter box and the grid both send their
 * key presses through eventFilter, so Return accepts from either. Cells hold read-only text copies
 * of each value.
 */
#include "LookupDialog.h"

#include "OkCancelButtons.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ravlinc::workcenter {

namespace {

bool isReturn(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Matches the text anywhere in any cell, ignoring case: "ac" matches a row holding "Black".
bool rowContains(const Row &row, const QString &text)
{
    for (const Variant &value : row) {
        if (value.toString().contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

LookupDialog::LookupDialog(const QString &title, const QStringList &captions, const Rows &rows, bool multipleChoice,
                           const QString &filter, QWidget *parent)
    : QDialog(parent), m_rows(rows), m_multipleChoice(multipleChoice), m_filter(new QLineEdit(this)),
      m_grid(new QTableWidget(this)), m_count(new QLabel(this))
{
    setObjectName(QStringLiteral("frmLookup"));
    setWindowTitle(title);
    // The ampersand lets Alt+F move focus to its buddy, the filter box.
    auto *filterLabel = new QLabel(QStringLiteral("&Filter"), this);
    filterLabel->setObjectName(QStringLiteral("lblFilter"));
    filterLabel->setBuddy(m_filter);
    m_filter->setObjectName(QStringLiteral("edFilter"));
    m_grid->setObjectName(QStringLiteral("grdRows"));
    m_count->setObjectName(QStringLiteral("lblCount"));
    QDialogButtonBox *buttons = okCancelButtons(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filterLabel);
    layout->addWidget(m_filter);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_count);
    layout->addWidget(buttons);

    // fillRows must run before any filtering, since applyFilter hides grid rows by index.
    fillRows(captions);
    connect(m_filter, &QLineEdit::textChanged, this, &LookupDialog::applyFilter);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    m_filter->installEventFilter(this);
    m_grid->installEventFilter(this);
    // setText emits no textChanged when the text does not change, as with an empty filter.
    // applyFilter is therefore called directly so the count and first selection are always set.
    m_filter->setText(filter);
    applyFilter(filter);
    m_filter->setFocus();
    resize(640, 420);
}

void LookupDialog::fillRows(const QStringList &captions)
{
    // Uses the larger of the caption count and the widest row: three captions and a five-value row
    // give five columns, the last two without a heading.
    int columns = int(captions.size());
    for (const Row &row : m_rows)
        columns = std::max(columns, int(row.size()));
    m_grid->setColumnCount(columns);
    m_grid->setRowCount(int(m_rows.size()));
    m_grid->setHorizontalHeaderLabels(captions);
    // A shorter row leaves its trailing cells without items.
    for (int r = 0; r < m_rows.size(); ++r) {
        for (int c = 0; c < m_rows.at(r).size(); ++c)
            m_grid->setItem(r, c, new QTableWidgetItem(m_rows.at(r).at(c).toString()));
    }
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(m_multipleChoice ? QAbstractItemView::MultiSelection
                                              : QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
}

void LookupDialog::applyFilter(const QString &text)
{
    const QString wanted = text.trimmed();
    // Index of the first row still shown, or -1 when the filter hides every row.
    int firstVisible = -1;
    for (int r = 0; r < m_rows.size(); ++r) {
        const bool shown = wanted.isEmpty() || rowContains(m_rows.at(r), wanted);
        m_grid->setRowHidden(r, !shown);
        if (shown && firstVisible < 0)
            firstVisible = r;
    }
    // A single choice rebuilds its selection from the current row below. A multiple choice keeps
    // its ticks, even on rows now hidden, and chosenRows skips those.
    if (!m_multipleChoice)
        m_grid->clearSelection();
    // Moves the current row only when there is none or it is hidden, and leaves the selection
    // untouched. A visible current row stays where the user left it.
    if (firstVisible >= 0 && (m_grid->currentRow() < 0 || m_grid->isRowHidden(m_grid->currentRow())))
        m_grid->setCurrentCell(firstVisible, 0, QItemSelectionModel::NoUpdate);
    // In a single choice the selection follows the current row, so typing keeps one visible row
    // chosen.
    if (!m_multipleChoice && firstVisible >= 0)
        m_grid->selectRow(m_grid->currentRow());
    showCount();
}

void LookupDialog::showCount()
{
    int shown = 0;
    for (int r = 0; r < m_rows.size(); ++r)
        shown += m_grid->isRowHidden(r) ? 0 : 1;
    // For example "3 / 10" when three of ten rows match.
    m_count->setText(QStringLiteral("%1 / %2").arg(shown).arg(m_rows.size()));
}

bool LookupDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Return or keypad Enter accepts from either watched widget before that widget handles the
    // key.
    if (isReturn(key)) {
        accept();
        return true;
    }
    // Down in the filter box only moves focus; the grid's current row stays as it was.
    if (watched == m_filter && key->key() == Qt::Key_Down) {
        m_grid->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

Rows LookupDialog::chosenRows() const
{
    Rows chosen;
    for (int r = 0; r < m_rows.size(); ++r) {
        // Gathers the selected rows in list order, leaving out hidden rows even when they are
        // still selected.
        if (!m_grid->isRowHidden(r) && m_grid->selectionModel()->isRowSelected(r, QModelIndex()))
            chosen << m_rows.at(r);
    }
    const int current = m_grid->currentRow();
    // With nothing selected, the visible current row stands in; with no such row the answer is
    // empty.
    if (chosen.isEmpty() && current >= 0 && !m_grid->isRowHidden(current))
        chosen << m_rows.at(current);
    return chosen;
}

} // namespace ravlinc::workcenter
