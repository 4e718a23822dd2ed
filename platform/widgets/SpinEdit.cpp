/*
 * Wraps QSpinBox as TSpinEdit and keeps MinValue and MaxValue apart from Qt's range, so that both
 * being zero can mean no limits. applyRange turns the stored pair into the Qt range once in the
 * constructor and again whenever either limit changes.
 */
#include "platform/widgets/SpinEdit.h"

#include <QLineEdit>

namespace ravlinc {

const ClassInfo &TSpinEdit::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TSpinEdit"), &TControl::editAncestorInfo(),
        {TControl::colorProperty(), TControl::fontProperty(), TControl::parentFontProperty(),
         prop::integer(QStringLiteral("Increment"), &TSpinEdit::Increment, &TSpinEdit::SetIncrement),
         prop::integer(QStringLiteral("MaxValue"), &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue),
         prop::integer(QStringLiteral("MinValue"), &TSpinEdit::MinValue, &TSpinEdit::SetMinValue),
         prop::boolean(QStringLiteral("ReadOnly"), &TSpinEdit::ReadOnly, &TSpinEdit::SetReadOnly),
         prop::string(QStringLiteral("Text"), &TSpinEdit::Text, &TSpinEdit::SetText),
         prop::integer(QStringLiteral("Value"), &TSpinEdit::Value, &TSpinEdit::SetValue),
         prop::event(QStringLiteral("OnChange"))});
    return info;
}

TSpinEdit::TSpinEdit(TComponent *owner) : TControl(owner)
{
    initControl(true);
    resize(121, 22);
    applyRange();
    // OnChange fires only while the widget has focus, so values set from code while the focus is
    // elsewhere do not run it.
    connect(this, &QSpinBox::valueChanged, this, [this] {
        if (hasFocus())
            fire(u"OnChange");
    });
}

void TSpinEdit::SetValue(int value)
{
    setValue(value);
}

void TSpinEdit::SetMinValue(int value)
{
    m_min = value;
    applyRange();
}

void TSpinEdit::SetMaxValue(int value)
{
    m_max = value;
    applyRange();
}

void TSpinEdit::applyRange()
{
    // When both limits are zero, the full int range applies. A maximum below the minimum is raised
    // to it: min 10 with max 5 gives the range 10..10, while MaxValue still reads 5.
    if (m_min == 0 && m_max == 0)
        setRange(INT_MIN, INT_MAX);
    else
        setRange(m_min, qMax(m_min, m_max));
}

} // namespace ravlinc
