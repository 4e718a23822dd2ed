#pragma once
// TComboBox: Items, ItemIndex and Text in five styles: drop-down (editable), simple (editable),
// drop-down list, and the two owner-drawn list styles (shown as lists here).

#include "platform/widgets/Control.h"
#include "platform/widgets/Strings.h"

#include <QComboBox>

namespace ravlinc {

// Published enumerations: their keys are the value names resources and language files use.
namespace ComboBoxTypes {
Q_NAMESPACE

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
Q_ENUM_NS(TComboBoxStyle)

} // namespace ComboBoxTypes
using namespace ComboBoxTypes;

class TComboBox : public QComboBox, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TComboBox(TComponent *owner = nullptr);

    int Style() const { return m_style; }
    void SetStyle(int style);
    TStrings *Items() const { return &m_items; }
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    QString Text() const { return currentText(); }
    void SetText(const QString &text);
    int DropDownCount() const { return maxVisibleItems(); }
    void SetDropDownCount(int count) { setMaxVisibleItems(count); }
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool sorted);
    QString ImeName() const { return m_imeName; }
    void SetImeName(const QString &name) { m_imeName = name; }

    void Loaded() override;

protected:
    TColor defaultColor() const override { return colors::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void mousePressEvent(QMouseEvent *event) override;
    // Qt makes the drop-down list only to hand it a new font; a list made later takes the
    // combo box's font then, so a font change before the first drop-down makes none.
    void changeEvent(QEvent *event) override;

private:
    // A member function, so that setting an editable style again keeps one connection.
    void textTyped();
    void setItems(const QStringList &items);
    // A combo box read from a resource takes its style once loading ends or when its text is
    // first set, whichever is first: most resources name a style of their own, and an editable
    // combo box made only to be unmade costs an edit and a completer.
    void settleStyle();

    mutable TStrings m_items;
    int m_style = csDropDown;
    bool m_styleSettled = false;
    bool m_sorted = false;
    QString m_imeName;
};

} // namespace ravlinc
