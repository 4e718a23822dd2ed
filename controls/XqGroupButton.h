#pragma once
// TXqGroupButton: one button of a TXqRadioGroup; selecting it selects its item in the group.

#include "controls/XqRadioButton.h"

namespace ravlinc {

class TXqGroupButton : public TXqRadioButton {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TXqGroupButton(TComponent *owner = nullptr) : TXqRadioButton(owner) {}
};

} // namespace ravlinc
