#pragma once
// TRadioButton: one of the radio buttons of its parent; selecting it clears the others, and
// OnClick runs when the user selects it.

#include "platform/widgets/Control.h"

#include <QRadioButton>

namespace ravlinc {

class TRadioButton : public QRadioButton, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TRadioButton(TComponent *owner = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace ravlinc
