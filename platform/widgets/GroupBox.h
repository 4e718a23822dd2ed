#pragma once
// TGroupBox: a framed container with a caption; enter and exit cover its whole subtree. The frame
// runs through the middle of the caption, as on the desktop the windows were laid out for, so
// children placed just below the caption's text sit inside it.

#include "platform/widgets/Control.h"

#include <QGroupBox>

namespace ravlinc {

class TGroupBox : public QGroupBox, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TGroupBox(TComponent *owner = nullptr);

    QString Caption() const { return title(); }
    void SetCaption(const QString &caption) { setTitle(caption); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ravlinc
