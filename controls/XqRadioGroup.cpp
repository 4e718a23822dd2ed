/*
 * A group box that builds one TXqGroupButton per line of Items. Setting Items replaces m_lines and
 * calls rebuildButtons, which frees or adds buttons, sets captions, reapplies ItemIndex and lays
 * the buttons out in Columns columns. A user's click reaches buttonSelected through the button's
 * OnClick handler. SetItemIndex raises m_updating so that its own checking does not count as a
 * click.
 */
#include "controls/XqRadioGroup.h"

#include <QFontMetrics>

namespace ravlinc {

const ClassInfo &TXqRadioGroup::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TXqRadioGroup"), &TGroupBox::staticClassInfo(),
        {prop::integer(QStringLiteral("Columns"), &TXqRadioGroup::Columns, &TXqRadioGroup::SetColumns),
         prop::integer(QStringLiteral("ItemIndex"), &TXqRadioGroup::ItemIndex, &TXqRadioGroup::SetItemIndex),
         prop::object(QStringLiteral("Items"), &TXqRadioGroup::Items), prop::event(QStringLiteral("OnClick"))});
    return info;
}

TXqRadioGroup::TXqRadioGroup(TComponent *owner)
    : TGroupBox(owner),
      m_items([this] { return m_lines; },
              [this](const QStringList &lines) {
                  m_lines = lines;
                  rebuildButtons();
              })
{
    resize(185, 105);
}

void TXqRadioGroup::SetItemIndex(int index)
{
    // An index out of range becomes -1; after the items shrink from four to two, index 3 becomes
    // -1 on the rebuild.
    m_itemIndex = index >= 0 && index < m_buttons.size() ? index : -1;
    m_updating = true;
    for (int i = 0; i < m_buttons.size(); ++i)
        if (i == m_itemIndex || m_itemIndex < 0)
            m_buttons[i]->SetChecked(i == m_itemIndex);
    m_updating = false;
}

void TXqRadioGroup::SetColumns(int columns)
{
    // Clamped to the range 1 through 16.
    m_columns = qBound(1, columns, 16);
    arrangeButtons();
}

void TXqRadioGroup::rebuildButtons()
{
    while (m_buttons.size() > m_lines.size())
        m_buttons.takeLast()->Free();
    while (m_buttons.size() < m_lines.size()) {
        auto *button = new TXqGroupButton(this);
        button->SetParent(this);
        const int index = int(m_buttons.size());
        // Each button captures its own position, which stays valid because buttons are only added
        // or removed at the end.
        button->setEventHandler(u"OnClick", Event([this, index](QObject *, EventArgs &) { buttonSelected(index); }));
        m_buttons << button;
    }
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->SetCaption(m_lines[i]);
    SetItemIndex(m_itemIndex);
    arrangeButtons();
}

void TXqRadioGroup::arrangeButtons()
{
    if (m_buttons.isEmpty())
        return;
    const int top = QFontMetrics(font()).height();
    // Rows per column round up and the buttons fill column by column, so 5 buttons in 2 columns
    // give 3 rows. With width 185, height 105 and a font height of 16, each cell is 87 by 28, so
    // button 4 goes to x 95, y 44, sized 79 by 28.
    const int perColumn = (int(m_buttons.size()) + m_columns - 1) / m_columns;
    const int width = (Width() - 10) / m_columns;
    const int height = qMax(1, (Height() - top - 5) / perColumn);
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->SetBounds(8 + (i / perColumn) * width, top + (i % perColumn) * height, width - 8, height);
}

void TXqRadioGroup::buttonSelected(int index)
{
    // A check made by SetItemIndex is ignored, so only a user's selection changes the index and
    // fires OnClick.
    if (m_updating)
        return;
    m_itemIndex = index;
    fire(u"OnClick");
}

void TXqRadioGroup::resizeEvent(QResizeEvent *event)
{
    TGroupBox::resizeEvent(event);
    arrangeButtons();
}

} // namespace ravlinc
