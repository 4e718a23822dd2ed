#pragma once
// TXQCheckBox: a check box that paints its caption itself, like TXqRadioButton, on whichever
// side the caption is.

#include "platform/widgets/CheckBox.h"

namespace ravlinc {

class TXQCheckBox : public TCheckBox {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TXQCheckBox(TComponent *owner = nullptr) : TCheckBox(owner) {}

    // The area the caption is painted in.
    QRect captionArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
};

} // namespace ravlinc
