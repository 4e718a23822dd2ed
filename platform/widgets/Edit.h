#pragma once
// TEdit: a plain one-line edit.

#include "platform/widgets/CustomEdit.h"

namespace ravlinc {

class TEdit : public TCustomEdit {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TEdit(TComponent *owner = nullptr) : TCustomEdit(owner) {}
};

} // namespace ravlinc
