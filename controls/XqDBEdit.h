#pragma once
// TXqDBEdit: the data-aware edit with an attached label. It names its data field; there is no
// data layer here to bind it to.

#include "controls/XqEdit.h"

namespace ravlinc {

class TXqDBEdit : public TXqEdit {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TXqDBEdit(TComponent *owner = nullptr) : TXqEdit(owner) {}

    QString DataField() const { return m_dataField; }
    void SetDataField(const QString &field) { m_dataField = field; }

private:
    QString m_dataField;
};

} // namespace ravlinc
