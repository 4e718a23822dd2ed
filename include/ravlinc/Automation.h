#pragma once
// Late-bound calls by name on an object: the stand-in for COM automation.
// Names compare without regard to case. Arguments are passed by reference so that the
// callee can write values back (as a lookup returns the row it found). Failures raise.

#include <ravlinc/Variant.h>

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace ravlinc {

class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AutomationObject {
public:
    enum class Kind { Method, PropertyGet, PropertyPut };

    virtual ~AutomationObject() = default;

    // The one entry point. For PropertyPut the value to store is the last argument.
    virtual Variant invoke(const QString &name, Kind kind, VariantList &args) = 0;

    Variant get(const QString &name);
    // An indexed property read: Items[i].
    Variant get(const QString &name, VariantList &args);
    void put(const QString &name, const Variant &value);
    Variant call(const QString &name, VariantList &args);
    Variant call(const QString &name, std::initializer_list<Variant> args = {});
};

using AutomationPtr = std::shared_ptr<AutomationObject>;

// The object that a Variant holds, or an error naming what was expected.
AutomationPtr automationOf(const Variant &value, const QString &what);

} // namespace ravlinc
