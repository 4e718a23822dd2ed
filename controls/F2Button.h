#pragma once
// TF2Button: the lookup button of one edit. It sits square, directly right of the edit, and a
// click asks the edit's window for the edit's lookup, as the F2 key does.

#include "controls/GSpeedButton.h"

namespace ravlinc {

class TF2Button : public TGSpeedButton {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TF2Button(TComponent *owner = nullptr);

    TControl *F2Control() const { return m_control; }
    // Refused when another lookup button of the same parent serves the control already.
    void SetF2Control(TControl *control);
    bool AutoAlign() const { return m_autoAlign; }
    void SetAutoAlign(bool autoAlign);
    int Gap() const { return m_gap; }
    void SetGap(int gap);

    void Notification(TComponent *removed) override;

private:
    void align();
    void requestLookup();

    TControl *m_control = nullptr;
    bool m_autoAlign = true;
    quint8 m_gap = 2;
};

} // namespace ravlinc
