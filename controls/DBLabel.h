#pragma once
// TDBLabel: a label that places itself on one side of the control it describes.

#include "platform/widgets/Label.h"

namespace ravlinc {

// Published enumerations: their keys are the value names resources and language files use.
namespace DBLabelTypes {
Q_NAMESPACE

enum TPos { psTop, psLeft, psRight, psBottom };
Q_ENUM_NS(TPos)

} // namespace DBLabelTypes
using namespace DBLabelTypes;

class TDBLabel : public TLabel {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TDBLabel(TComponent *owner = nullptr);

    TControl *FocusControl() const { return TLabel::FocusControl(); }
    // Refused when another attached label of the same parent describes the control already.
    void SetFocusControl(TControl *control);
    bool AutoAlign() const { return m_autoAlign; }
    void SetAutoAlign(bool autoAlign);
    bool AutoCaption() const { return m_autoCaption; }
    void SetAutoCaption(bool autoCaption);
    TPos Pos() const { return m_pos; }
    void SetPos(int pos);
    int Gap() const { return m_gap; }
    void SetGap(int gap);

    // Where a label of `label` size goes beside a control at `control`.
    static QPoint placeBeside(const QRect &control, QSize label, TPos pos, int gap);

private:
    void align();

    bool m_autoAlign = true;
    bool m_autoCaption = true;
    TPos m_pos = psLeft;
    quint8 m_gap = 4;
};

} // namespace ravlinc
