#pragma once
// TToolButton: a button of a tool bar that never takes the focus: a picture from the bar's image
// list, a style (button, check, drop-down, separator, divider) and a down state. A drop-down
// button has an arrow beside its picture that opens its DropdownMenu. While the bar hides the
// captions, a button without a hint shows its caption on hover.

#include "platform/widgets/Control.h"

#include <QToolButton>

class QMenu;

namespace ravlinc {

class TPopupMenu;
class TToolBar;

// Published enumerations: their keys are the value names resources and language files use.
namespace ToolButtonTypes {
Q_NAMESPACE

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };
Q_ENUM_NS(TToolButtonStyle)

} // namespace ToolButtonTypes
using namespace ToolButtonTypes;

class TToolButton : public QToolButton, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TToolButton(TComponent *owner = nullptr);

    bool IsWindowed() const override { return false; }

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index);
    int Style() const { return m_style; }
    void SetStyle(int style);
    bool Down() const { return isChecked(); }
    void SetDown(bool down) { setChecked(down); }
    bool Grouped() const { return m_grouped; }
    void SetGrouped(bool grouped) { m_grouped = grouped; }
    bool IsSeparator() const { return m_style == tbsSeparator || m_style == tbsDivider; }
    TPopupMenu *DropdownMenu() const { return m_dropdownMenu; }
    void SetDropdownMenu(TPopupMenu *menu);
    // The width the drop-down arrow adds to the bar's button width (0 for other styles).
    int arrowWidth() const;

    void Click();
    // Picture and caption from the bar.
    void refresh();

    void Notification(TComponent *removed) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    QString toolTipText() const override;

private:
    TToolBar *bar() const;
    bool captionsShown() const;
    QMenu *arrowMenu();

    QString m_caption;
    int m_imageIndex = -1;
    int m_style = tbsButton;
    bool m_grouped = false;
    TPopupMenu *m_dropdownMenu = nullptr;
    QMenu *m_arrowMenu = nullptr;
};

} // namespace ravlinc
