#pragma once
// TXqSpinEdit: a spin edit that takes a sign only as the first character and raises no change
// event for a blank text.

#include "platform/widgets/SpinEdit.h"

namespace ravlinc {

class TXqSpinEdit : public TSpinEdit {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TXqSpinEdit(TComponent *owner = nullptr);

    // The text without any "+" or "-" after its first character.
    static QString withoutMisplacedSigns(const QString &text);

private:
    void textChanged(const QString &text);
};

} // namespace ravlinc
