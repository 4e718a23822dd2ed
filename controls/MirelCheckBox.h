#pragma once
// TMirelCheckBox: the selection panel's style check box, a bit check box under its own name.

#include "controls/BitCheckBox.h"

namespace ravlinc {

class TMirelCheckBox : public TBitCheckBox {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TMirelCheckBox(TComponent *owner = nullptr) : TBitCheckBox(owner) {}
};

} // namespace ravlinc
