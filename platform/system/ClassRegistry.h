#pragma once
// Creating automation objects by class name ("ReportCounterS.dmReportCounter").
// A class is found first among the factories registered in this process, then through the
// registry: HKEY_CLASSES_ROOT\<class>\InprocServer32 names the module, whose export
// "RavlincCreateObject" makes the object. A module stays loaded for the life of the process,
// since the objects it made may outlive any one caller.

#include <ravlinc/Automation.h>

#include <functional>

namespace ravlinc {

class Registry;

// The export every automation module provides. Answers nullptr for a class it does not know.
// The caller owns the object.
using CreateObjectFn = AutomationObject *(*)(const char *classNameUtf8);
inline constexpr const char *kCreateObjectExport = "RavlincCreateObject";

class ClassRegistry {
public:
    using Factory = std::function<AutomationPtr()>;

    static void registerFactory(const QString &className, Factory factory);
    static void unregisterFactory(const QString &className);

    // Raises AutomationError naming the class when it is unknown or its factory fails.
    static AutomationPtr create(const QString &className);
    static AutomationPtr create(const QString &className, const Registry &registry);

    // The module file registered for a class, or empty.
    static QString modulePath(const QString &className, const Registry &registry);
};

// The platform's name for it.
inline AutomationPtr CreateOleObject(const QString &className)
{
    return ClassRegistry::create(className);
}

} // namespace ravlinc
