/*
 * Checks creation of automation objects by class name: factories registered in process, lookups
 * that ignore case for both class and member names, and the error text when creation fails or a
 * member is missing. Each test unregisters its factories at its end so later tests begin without
 * them, and a registry parsed from export text supplies the class entries for the direct create
 * calls.
 */
#include "platform/core/DispatchTable.h"
#include "platform/system/ClassRegistry.h"
#include "platform/system/Registry.h"

#include <gtest/gtest.h>

using namespace ravlinc;

namespace {

// Runs the call and returns the AutomationError message, or "no error" when nothing is thrown;
// exceptions of other types are not caught here and fail the test.
std::string creationError(const std::function<void()> &create)
{
    try {
        create();
    } catch (const AutomationError &e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(ClassRegistry, CreatesRegisteredClassesWhateverTheirCase)
{
    ClassRegistry::registerFactory("Test.Echo", [] {
        auto object = std::make_shared<DispatchTable>("Test.Echo");
        object->method("Echo", [](VariantList &args) { return args.value(0); });
        return object;
    });
    const AutomationPtr object = CreateOleObject("test.ECHO");
    EXPECT_EQ(object->call("echo", {"hi"}), Variant("hi"));
    ClassRegistry::unregisterFactory("Test.Echo");
}

TEST(ClassRegistry, FailuresNameTheClass)
{
    // The factory's own exception text is expected to follow the class name in the creation error.
    ClassRegistry::registerFactory("Test.Broken", []() -> AutomationPtr { throw std::runtime_error("no licence"); });
    ClassRegistry::registerFactory("Test.Null", [] { return AutomationPtr(); });
    const Registry registry = Registry::fromBytes(
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CLASSES_ROOT\\Test.Missing\\InprocServer32]\n"
        "@=\"/nonexistent/TestMissing.so\"\n");

    EXPECT_EQ(creationError([] { CreateOleObject("Test.Broken"); }), "cannot create \"Test.Broken\": no licence");
    EXPECT_NE(creationError([] { CreateOleObject("Test.Null"); }).find("\"Test.Null\""), std::string::npos);
    EXPECT_EQ(creationError([&] { ClassRegistry::create("Test.Unknown", registry); }),
              "cannot create \"Test.Unknown\": the class is not registered");
    // A class whose InprocServer32 names a missing library fails while loading, not as an
    // unregistered class.
    EXPECT_NE(creationError([&] { ClassRegistry::create("Test.Missing", registry); }).find("cannot create \"Test.Missing\": cannot load"),
              std::string::npos);
    ClassRegistry::unregisterFactory("Test.Broken");
    ClassRegistry::unregisterFactory("Test.Null");
}

TEST(DispatchTable, UnknownMembersRaiseWithTheClassAndMemberNames)
{
    DispatchTable object("Test.Thing");
    int stored = 0;
    object.setter("Count", [&](const Variant &v) { stored = int(v.toInt()); });
    object.method("Total", [](VariantList &) { return Variant(3); });
    object.put("count", 5);
    EXPECT_EQ(stored, 5);
    // get on a method name that takes no arguments returns the method's result.
    EXPECT_EQ(object.get("TOTAL"), Variant(3)) << "a method without arguments reads as a property";
    EXPECT_EQ(creationError([&] { object.call("Nope"); }), "Test.Thing has no member \"Nope\"");
}
