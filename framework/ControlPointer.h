#pragma once
// A pointer to a control that reads as null once the control is gone, as QPointer does for
// QObjects (a control is one through its widget).

#include <QObject>
#include <QPointer>

namespace ravlinc {

template <class T>
class ControlPointer {
public:
    ControlPointer() = default;
    ControlPointer(T *control) { *this = control; }  // NOLINT: converts like the raw pointer
    ControlPointer &operator=(T *control)
    {
        m_control = control;
        m_object = control ? control->object() : nullptr;
        return *this;
    }

    T *data() const { return m_object ? m_control : nullptr; }
    operator T *() const { return data(); }
    T *operator->() const { return data(); }

private:
    T *m_control = nullptr;
    QPointer<QObject> m_object;
};

} // namespace ravlinc
