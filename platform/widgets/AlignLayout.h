#pragma once
// Places a parent's aligned children (alTop, alBottom, alLeft, alRight, alClient) whenever the
// parent resizes or a child's alignment, size or visibility changes.

#include <QObject>

class QWidget;

namespace ravlinc {

class TControl;

class AlignLayout : public QObject {
    Q_OBJECT
public:
    static void realignParentOf(TControl *control);
    static void realign(QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static AlignLayout &instance();
};

} // namespace ravlinc
