#pragma once
// TSplitter: a bar aligned like its neighbour; dragging it resizes the control it follows.

#include "platform/widgets/Control.h"

#include <QWidget>

namespace ravlinc {

class TSplitter : public QWidget, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TSplitter(TComponent *owner = nullptr);

    bool IsWindowed() const override { return false; }
    int MinSize() const { return m_minSize; }
    void SetMinSize(int size) { m_minSize = qMax(0, size); }
    // The control this splitter resizes: the aligned sibling just before it along its side.
    TControl *neighbour() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool vertical() const { return Align() == alLeft || Align() == alRight; }

    int m_minSize = 30;
    QPoint m_pressed;
};

} // namespace ravlinc
