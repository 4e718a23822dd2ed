#pragma once
// TXqRadioButton: a radio button that selects itself on a click and clears its TXqRadioButton
// siblings; only the selected one is a tab stop. It paints its caption itself, so the caption
// keeps the control's own font and colour, also when disabled.

#include "platform/widgets/RadioButton.h"

namespace ravlinc {

class TXqRadioButton : public TRadioButton {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TXqRadioButton(TComponent *owner = nullptr);

    bool Checked() const { return TRadioButton::Checked(); }
    void SetChecked(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
};

} // namespace ravlinc
