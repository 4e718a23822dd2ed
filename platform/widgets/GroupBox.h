#pragma once
// TGroupBox: a framed container with a caption; enter and exit cover its whole subtree.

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
};

} // namespace ravlinc
