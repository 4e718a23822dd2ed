// Class information looks its members and ancestors up without regard to case.
#include "platform/widgets/ClassInfo.h"

#include <gtest/gtest.h>

namespace ravlinc::test {
namespace {

// Only the name is set; every other field keeps its default.
PropertyInfo property(const QString &name)
{
    PropertyInfo info;
    info.name = name;
    return info;
}

// Function-local statics build each ClassInfo once, so derived() can keep &base() as its ancestor
// across every test.
const ClassInfo &base()
{
    // A null ancestor makes this the root, holding one property and one method.
    static const ClassInfo info(QStringLiteral("TCustomEdit"), nullptr, {property(QStringLiteral("Text"))},
                                {{QStringLiteral("FormShow"), {}}});
    return info;
}

const ClassInfo &derived()
{
    // derived() has no methods of its own, so FormShow is found only through its ancestor.
    static const ClassInfo info(QStringLiteral("TMaskEdit"), &base(),
                                {property(QStringLiteral("EditMask")), property(QStringLiteral("Ärger"))});
    return info;
}

struct Lookup {
    const char *asked;
    // A null found means the lookup must return nullptr.
    const char *found;  // nullptr: none
};

class PropertyLookupTest : public ::testing::TestWithParam<Lookup> {};

TEST_P(PropertyLookupTest, FindsOwnAndInheritedPropertiesInAnyCase)
{
    const Lookup &c = GetParam();
    const PropertyInfo *info = derived().findProperty(QString::fromUtf8(c.asked));
    if (!c.found) {
        EXPECT_EQ(info, nullptr) << c.asked;
        return;
    }
    ASSERT_NE(info, nullptr) << c.asked;
    EXPECT_EQ(info->name, QString::fromUtf8(c.found));
}

// A prefix, a longer name and the empty string all fail, so lookups match whole names only.
INSTANTIATE_TEST_SUITE_P(Names, PropertyLookupTest,
                         ::testing::Values(Lookup{"EditMask", "EditMask"}, Lookup{"EDITMASK", "EditMask"},
                                           Lookup{"editmask", "EditMask"}, Lookup{"tExT", "Text"},
                                           Lookup{"ÄRGER", "Ärger"}, Lookup{"ärger", "Ärger"},
                                           Lookup{"EditMas", nullptr}, Lookup{"EditMasks", nullptr},
                                           Lookup{"", nullptr}));

TEST(ClassInfoTest, FindsInheritedMethodsInAnyCase)
{
    // The method is found in the ancestor despite the upper-case spelling.
    EXPECT_NE(derived().findMethod(u"FORMSHOW"), nullptr);
    EXPECT_EQ(derived().findMethod(u"FormHide"), nullptr);
}

TEST(ClassInfoTest, InheritsFromItsAncestorsByNameInAnyCase)
{
    // A class counts as inheriting from its own name.
    EXPECT_TRUE(derived().inheritsFrom(u"TMaskEdit"));
    EXPECT_TRUE(derived().inheritsFrom(u"tcustomEDIT"));
    EXPECT_FALSE(derived().inheritsFrom(u"TCustomEdix"));
    EXPECT_FALSE(derived().inheritsFrom(u"TCustomEditor"));
    // The check only walks up the chain, never down to derived classes.
    EXPECT_FALSE(base().inheritsFrom(u"TMaskEdit"));
}

} // namespace
} // namespace ravlinc::test
