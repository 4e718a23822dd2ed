/*
 * Implements list columns and list items that hold almost nothing themselves. A column's caption,
 * width and alignment live in the header data of the list view's shown model. An item's caption
 * and sub-items live in the view's cells, found by the item's position in the view. Selection and
 * focus go through the view's shared selection model. Only ImageIndex and Data are kept in the
 * item. Each setter calls back into the view to restyle the rows or sort them again.
 */
#include "platform/widgets/ListItems.h"

#include "platform/widgets/ListView.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QItemSelectionModel>

namespace ravlinc {

const ClassInfo &TListColumn::staticClassInfo()
{
    static const ClassInfo item(QStringLiteral("TCollectionItem"), &TPersistent::staticClassInfo());
    static const ClassInfo info(
        QStringLiteral("TListColumn"), &item,
        {prop::enumeration<TAlignment>(QStringLiteral("Alignment"), &TListColumn::Alignment, &TListColumn::SetAlignment),
         prop::string(QStringLiteral("Caption"), &TListColumn::Caption, &TListColumn::SetCaption),
         prop::integer(QStringLiteral("Width"), &TListColumn::Width, &TListColumn::SetWidth)});
    return info;
}

QString TListColumn::Caption() const
{
    // m_index is the column's position in the model.
    return m_view->shownModel()->headerData(m_index, Qt::Horizontal).toString();
}

void TListColumn::SetCaption(const QString &caption)
{
    m_view->shownModel()->setHeaderData(m_index, Qt::Horizontal, caption);
}

int TListColumn::Width() const
{
    // The width is stored as a QSize with height 0, and only its width is read back.
    return m_view->shownModel()->headerData(m_index, Qt::Horizontal, Qt::SizeHintRole).toSize().width();
}

void TListColumn::SetWidth(int width)
{
    m_view->shownModel()->setHeaderData(m_index, Qt::Horizontal, QSize(width, 0), Qt::SizeHintRole);
    // A null item makes the view reapply the column widths to the report page and restyle every
    // row.
    m_view->refreshItem(nullptr);
}

int TListColumn::Alignment() const
{
    // UserRole holds the TAlignment number, so reading gives back exactly what was set.
    return m_view->shownModel()->headerData(m_index, Qt::Horizontal, Qt::UserRole).toInt();
}

void TListColumn::SetAlignment(int alignment)
{
    m_view->shownModel()->setHeaderData(m_index, Qt::Horizontal, alignment, Qt::UserRole);
    // TextAlignmentRole holds the matching Qt flags that the header draws with.
    m_view->shownModel()->setHeaderData(m_index, Qt::Horizontal, int(horizontalAlignment(alignment) | Qt::AlignVCenter),
                                   Qt::TextAlignmentRole);
    m_view->refreshItem(nullptr);
}

const ClassInfo &TListItem::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TListItem"), &TPersistent::staticClassInfo(),
        {prop::string(QStringLiteral("Caption"), &TListItem::Caption, &TListItem::SetCaption),
         prop::integer(QStringLiteral("ImageIndex"), &TListItem::ImageIndex, &TListItem::SetImageIndex),
         prop::object(QStringLiteral("SubItems"), &TListItem::SubItems)});
    return info;
}

// The sub-item strings are given a reader that collects texts from the item's cells and a writer
// that hands texts to the view's setSubItems.
TListItem::TListItem(TListView *view)
    : m_view(view),
      m_subItems(
          [this] {
              // Qt::UserRole marks the cells the item has, apart from the padding of shorter items.
              QStringList texts;
              // Starts at column 1 because column 0 holds the caption. Example: in a 3-column
              // model, an item given one sub-item has column 1 marked and column 2 as padding, so
              // one text comes back.
              for (int c = 1; c < m_view->shownModel()->columnCount(); ++c)
                  if (const QModelIndex cell = m_view->cellIndex(this, c); cell.data(Qt::UserRole).toBool())
                      texts << cell.data().toString();
              return texts;
          },
          [this](const QStringList &texts) { m_view->setSubItems(this, texts); })
{
}

QString TListItem::Caption() const
{
    // An item no longer in the view gives an invalid index and so an empty caption.
    return m_view->cellIndex(this, 0).data().toString();
}

void TListItem::SetCaption(const QString &caption)
{
    m_view->setCaption(this, caption);
}

void TListItem::SetImageIndex(int index)
{
    m_imageIndex = index;
    m_view->refreshItem(this);
}

int TListItem::Index() const
{
    // -1 once the item is not in the view's list, as after its rows were reset.
    return m_view->indexOf(this);
}

bool TListItem::Selected() const
{
    const QModelIndex cell = m_view->cellIndex(this, 0);
    // Selected means its whole row is selected, not just a single cell.
    return cell.isValid() && m_view->selectionModel()->isRowSelected(cell.row(), QModelIndex());
}

void TListItem::SetSelected(bool selected)
{
    // The Rows flag selects the whole row whatever the report page's selection behaviour is.
    if (const QModelIndex cell = m_view->cellIndex(this, 0); cell.isValid())
        m_view->selectionModel()->select(
            cell, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
}

void TListItem::SetData(const QVariant &data)
{
    m_data = data;
    // The view sorts again when its sort type includes stData.
    m_view->itemDataChanged();
}

bool TListItem::Focused() const
{
    return m_view->ItemFocused() == this;
}

void TListItem::SetFocused(bool focused)
{
    // Unfocusing clears the current index even when another item holds it.
    m_view->SetItemFocused(focused ? this : nullptr);
}

void TListItem::EditCaption()
{
    // Does nothing when the view is read-only or the item is not found.
    m_view->editItem(this);
}

} // namespace ravlinc
