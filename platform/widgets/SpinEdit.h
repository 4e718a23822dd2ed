/*
 * Declares TSpinEdit, a QSpinBox that is also a TControl, with getters and setters for its
 * published properties. Most of them forward to QSpinBox, but MinValue and MaxValue keep their own
 * fields.
 */
#pragma once
// TSpinEdit: an integer edit with up and down buttons; MinValue = MaxValue = 0 means no limits.

#include "platform/widgets/Control.h"

#include <QLineEdit>
#include <QSpinBox>

namespace ravlinc {

class TSpinEdit : public QSpinBox, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TSpinEdit(TComponent *owner = nullptr);

    int Value() const { return value(); }
    void SetValue(int value);
    int MinValue() const { return m_min; }
    void SetMinValue(int value);
    int MaxValue() const { return m_max; }
    void SetMaxValue(int value);
    int Increment() const { return singleStep(); }
    void SetIncrement(int step) { setSingleStep(step); }
    // cleanText drops the spin box's prefix, suffix and surrounding spaces.
    QString Text() const { return cleanText(); }
    // Writes the line edit directly instead of going through setValue.
    void SetText(const QString &text) { lineEdit()->setText(text); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

protected:
    TColor defaultColor() const override { return colors::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }

private:
    void applyRange();

    // These hold the limits as they were set; the range Qt applies can differ, as applyRange
    // shows.
    int m_min = 0;
    int m_max = 0;
};

} // namespace ravlinc
