#pragma once
// TCheckBox: checked, clear or grayed; OnClick runs when the user changes it.

#include "platform/widgets/Alignment.h"
#include "platform/widgets/Control.h"

#include <QCheckBox>

namespace ravlinc {

// Published enumerations: their keys are the value names resources and language files use.
namespace CheckBoxTypes {
Q_NAMESPACE

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
Q_ENUM_NS(TCheckBoxState)

} // namespace CheckBoxTypes
using namespace CheckBoxTypes;

class TCheckBox : public QCheckBox, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TCheckBox(TComponent *owner = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    bool Checked() const { return checkState() == Qt::Checked; }
    void SetChecked(bool checked) { setCheckState(checked ? Qt::Checked : Qt::Unchecked); }
    int State() const;
    void SetState(int state);
    bool AllowGrayed() const { return isTristate(); }
    void SetAllowGrayed(bool allow) { setTristate(allow); }
    int Alignment() const { return layoutDirection() == Qt::RightToLeft ? taLeftJustify : taRightJustify; }
    void SetAlignment(int alignment);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace ravlinc
