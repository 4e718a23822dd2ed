#pragma once
// TToolButton: a button of a tool bar that never takes the focus: a picture from the bar's image
// list, a style (button, check, drop-down, separator, divider) and a down state.

#include "platform/widgets/Control.h"

#include <QToolButton>

namespace ravlinc {

class TToolBar;

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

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

    void Click();
    // Picture and caption from the bar.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TToolBar *bar() const;

    QString m_caption;
    int m_imageIndex = -1;
    int m_style = tbsButton;
    bool m_grouped = false;
};

} // namespace ravlinc
