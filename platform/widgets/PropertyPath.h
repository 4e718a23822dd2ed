#pragma once
// A published property reached by a dotted path: "Caption", "Font.Charset", "Items.Text", or
// through owned components, "edBegin.Color". Names compare without regard to case.

#include "platform/widgets/PropertyText.h"

namespace ravlinc {

class TPersistent;

class PropertyTarget {
public:
    PropertyTarget() = default;
    PropertyTarget(TPersistent *object, const PropertyInfo *info) : m_object(object), m_info(info) {}

    // Follows path from root; an empty target when any step is missing.
    static PropertyTarget resolve(TPersistent *root, QStringView path);

    explicit operator bool() const { return m_object && m_info; }
    TPersistent *object() const { return m_object; }
    const PropertyInfo *info() const { return m_info; }

    QVariant value() const;
    // False for a read-only property or a value of the wrong kind.
    bool setValue(const QVariant &value) const;
    QString text() const;
    bool setText(const QString &text) const;

private:
    TPersistent *m_object = nullptr;
    const PropertyInfo *m_info = nullptr;
};

} // namespace ravlinc
