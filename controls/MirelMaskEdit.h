#pragma once
// TMirelMaskEdit: a selection panel's bound edit, a mask edit whose change notification can be
// held back while the panel rewrites its text (as when the mask changes).

#include "platform/widgets/MaskEdit.h"

namespace ravlinc {

class TMirelMaskEdit : public TMaskEdit {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TMirelMaskEdit(TComponent *owner = nullptr) : TMaskEdit(owner) {}

    bool ChangeSuppressed() const { return m_suppressed; }
    // While set, OnChange is not raised: its handler is held and put back afterwards.
    void SetChangeSuppressed(bool suppressed);

private:
    bool m_suppressed = false;
    Event m_heldChange;
};

} // namespace ravlinc
