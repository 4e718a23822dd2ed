/*
 * Wraps QComboBox as a component with published properties. Items is a TStrings adapter: its
 * reader builds a list from the current items, and its writer goes through setItems so sorting and
 * text keeping apply. The style, and so the editability, is applied once loading ends or when a
 * property that depends on it is first set. User choice fires OnChange and OnClick, typing fires
 * OnChange, and a press fires OnDropDown.
 */
#include "platform/widgets/ComboBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>

namespace ravlinc {

// The class chain is TComboBox, then TCustomComboBox, then TWinControl; resources set properties
// by these names.
const ClassInfo &TComboBox::staticClassInfo()
{
    static const ClassInfo custom(QStringLiteral("TCustomComboBox"), &TControl::winControlInfo());
    static const ClassInfo info(
        QStringLiteral("TComboBox"), &custom,
        {TControl::colorProperty(),
         prop::integer(QStringLiteral("DropDownCount"), &TComboBox::DropDownCount, &TComboBox::SetDropDownCount),
         TControl::fontProperty(),
         prop::string(QStringLiteral("ImeName"), &TComboBox::ImeName, &TComboBox::SetImeName),
         prop::integer(QStringLiteral("ItemIndex"), &TComboBox::ItemIndex, &TComboBox::SetItemIndex),
         prop::object(QStringLiteral("Items"), &TComboBox::Items), TControl::parentFontProperty(),
         prop::boolean(QStringLiteral("Sorted"), &TComboBox::Sorted, &TComboBox::SetSorted),
         prop::enumeration<TComboBoxStyle>(QStringLiteral("Style"), &TComboBox::Style, &TComboBox::SetStyle),
         prop::string(QStringLiteral("Text"), &TComboBox::Text, &TComboBox::SetText),
         prop::event(QStringLiteral("OnChange")), prop::event(QStringLiteral("OnDropDown"))});
    return info;
}

TComboBox::TComboBox(TComponent *owner)
    : TControl(owner),
      m_items([this] {
                  QStringList items;
                  for (int i = 0; i < count(); ++i)
                      items << itemText(i);
                  return items;
              },
              [this](const QStringList &items) { setItems(items); })
{
    initControl(true);
    resize(145, 21);
    // When the box is not loading, the style is applied now; while loading, it waits for Loaded or
    // a text or item set.
    if (!isLoading())
        settleStyle();
    // Qt emits activated only for a user's choice, so setting ItemIndex or Text fires neither
    // event.
    connect(this, &QComboBox::activated, this, [this] {
        fire(u"OnChange");
        fire(u"OnClick");
    });
}

void TComboBox::settleStyle()
{
    // Only the first call applies the style; after that SetStyle itself has set m_styleSettled.
    if (!m_styleSettled)
        SetStyle(m_style);
}

void TComboBox::Loaded()
{
    TControl::Loaded();
    settleStyle();
}

void TComboBox::SetStyle(int style)
{
    m_style = style;
    m_styleSettled = true;
    const bool editable = style == csDropDown || style == csSimple;
    // The text is read before setEditable and put back into the new line edit, so switching styles
    // keeps what was shown.
    const QString kept = currentText();
    setEditable(editable);
    if (editable) {
        lineEdit()->setText(kept);
        // A member-function connection can be made unique, so calling SetStyle with an editable
        // style again adds no second connection. textEdited fires only for typing, not for
        // setText.
        connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::textTyped, Qt::UniqueConnection);
    }
}

void TComboBox::textTyped()
{
    fire(u"OnChange");
}

void TComboBox::SetItemIndex(int index)
{
    settleStyle();
    // Any index outside 0..count-1 selects nothing; for example, 5 with three items gives -1. Only
    // a negative index also clears the edit text.
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    if (index < 0 && isEditable())
        lineEdit()->clear();
}

void TComboBox::SetText(const QString &text)
{
    settleStyle();
    if (isEditable()) {
        // MatchFixedString without a case flag ignores case, so "apple" selects "Apple" while the
        // edit shows the text as given. An unknown text selects -1 but is still shown.
        const int found = findText(text, Qt::MatchFixedString);
        setCurrentIndex(found);
        lineEdit()->setText(text);
    } else {
        // A text not in the list leaves no item selected.
        setCurrentIndex(findText(text, Qt::MatchFixedString));
    }
}

void TComboBox::SetSorted(bool sorted)
{
    m_sorted = sorted;
    // Turning sorting on re-sorts the present items; turning it off keeps their current order.
    if (sorted)
        setItems(m_items.list());
}

void TComboBox::setItems(const QStringList &items)
{
    settleStyle();
    QStringList shown = items;
    if (m_sorted)
        shown.sort(Qt::CaseInsensitive);
    // The text is read before clear() so an editable box keeps it. After a reload no item is
    // selected.
    const QString text = currentText();
    clear();
    addItems(shown);
    setCurrentIndex(-1);
    if (isEditable())
        lineEdit()->setText(text);
}

void TComboBox::changeEvent(QEvent *event)
{
    // The list view child exists only once the list has been made.
    const bool listMade = findChild<QAbstractItemView *>() != nullptr;
    if (event->type() == QEvent::FontChange && !listMade)
        QWidget::changeEvent(event);
    else
        QComboBox::changeEvent(event);
}

void TComboBox::mousePressEvent(QMouseEvent *event)
{
    // When the focus move was refused, neither OnDropDown nor the popup happens.
    if (!pressCancelled(this)) {
        fire(u"OnDropDown");
        QComboBox::mousePressEvent(event);
    }
}

} // namespace ravlinc
