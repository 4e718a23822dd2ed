#pragma once
// The root of everything with published properties: components and the objects they hold (fonts, string lists).

#include "platform/widgets/ClassInfo.h"

namespace ravlinc {

class TPersistent {
public:
    virtual ~TPersistent() = default;
    static const ClassInfo &staticClassInfo();
    virtual const ClassInfo &classInfo() const { return staticClassInfo(); }

    QString ClassName() const { return classInfo().name(); }
    bool InheritsFrom(QStringView className) const { return classInfo().inheritsFrom(className); }
};

} // namespace ravlinc
