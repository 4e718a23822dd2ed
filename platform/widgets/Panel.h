#pragma once
// TPanel: a container with bevels and a centred caption; it takes the focus only from code.

#include "platform/widgets/Alignment.h"
#include "platform/widgets/Control.h"

#include <QFrame>

namespace ravlinc {

// Published enumerations: their keys are the value names resources and language files use.
namespace PanelTypes {
Q_NAMESPACE

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
Q_ENUM_NS(TBevelCut)

} // namespace PanelTypes
using namespace PanelTypes;

class TPanel : public QFrame, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TPanel(TComponent *owner = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    int Alignment() const { return m_alignment; }
    void SetAlignment(int alignment);
    int BevelInner() const { return m_bevelInner; }
    void SetBevelInner(int bevel);
    int BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(int bevel);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateFrame();

    QString m_caption;
    int m_alignment = taCenter;
    int m_bevelInner = bvNone;
    int m_bevelOuter = bvRaised;
};

} // namespace ravlinc
