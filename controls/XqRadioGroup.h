#pragma once
// TXqRadioGroup: a group box of TXqGroupButtons, one per line of Items, arranged in Columns;
// ItemIndex is the selected item (-1: none).

#include "controls/XqGroupButton.h"
#include "platform/widgets/GroupBox.h"
#include "platform/widgets/Strings.h"

namespace ravlinc {

class TXqRadioGroup : public TGroupBox {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TXqRadioGroup(TComponent *owner = nullptr);

    TStrings *Items() const { return const_cast<TStrings *>(&m_items); }
    int ItemIndex() const { return m_itemIndex; }
    // Out-of-range indexes select nothing.
    void SetItemIndex(int index);
    int Columns() const { return m_columns; }
    void SetColumns(int columns);
    TXqGroupButton *Buttons(int index) const { return m_buttons.value(index); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildButtons();
    void arrangeButtons();
    void buttonSelected(int index);

    TStrings m_items;
    QStringList m_lines;
    QVector<TXqGroupButton *> m_buttons;
    int m_itemIndex = -1;
    int m_columns = 1;
    bool m_updating = false;
};

} // namespace ravlinc
