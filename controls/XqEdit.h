#pragma once
// TXqEdit: an edit with an attached label, "EditLabel", that follows it: its side, its parent,
// its enabled state and its visibility.

#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"

namespace ravlinc {

// Published enumerations: their keys are the value names resources and language files use.
namespace XqEditTypes {
Q_NAMESPACE

enum TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };
Q_ENUM_NS(TLabelPosition)

} // namespace XqEditTypes
using namespace XqEditTypes;

class TXqEdit : public TEdit {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TXqEdit(TComponent *owner = nullptr);

    TLabel *EditLabel() const { return m_label; }
    QString Caption() const;
    void SetCaption(const QString &caption);
    TLabelPosition LabelPosition() const { return m_position; }
    void SetLabelPosition(int position);
    int LabelSpacing() const { return m_spacing; }
    // Negative spacings are ignored.
    void SetLabelSpacing(int spacing);

    void Notification(TComponent *removed) override;

    // Where a label of `label` size goes beside an edit at `edit`.
    static QPoint labelPlace(const QRect &edit, QSize label, TLabelPosition position, int spacing);

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // The controls that follow the edit, and placing them beside it.
    virtual QVector<TControl *> attached() const;
    virtual void placeAttached();

private:
    void placeLabel();

    TLabel *m_label = nullptr;
    TLabelPosition m_position = lpLeft;
    int m_spacing = 4;
};

} // namespace ravlinc
