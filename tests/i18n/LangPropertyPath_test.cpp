/*
 * Tests LangPropertyPath::apply, which sets a text value on a property reached by a path from a
 * component and answers whether it did. A path joins property names with dots, and spaces around
 * names and values are ignored. A suffix _N indexes a string list or steps into list view columns
 * and items, and symbolic values like clRed are converted to the property's type. Each test gets a
 * fresh TfrmLangBase from the fixture.
 */
#include "LangTestWindow.h"

#include "i18n/LangPropertyPath.h"

#include <gtest/gtest.h>

using namespace ravlinc;
using namespace ravlinc::test;

namespace {

class LangPropertyPathTest : public ::testing::Test {
protected:
    TfrmLangBase window;
};

} // namespace

TEST_F(LangPropertyPathTest, AppliesPlainDottedAndSymbolicValues)
{
    EXPECT_TRUE(LangPropertyPath::apply(*window.label, QStringLiteral("Caption"), QStringLiteral("标题")));
    EXPECT_TRUE(LangPropertyPath::apply(*window.label, QStringLiteral(" Font . Name "), QStringLiteral("Tahoma")));
    EXPECT_TRUE(LangPropertyPath::apply(*window.label, QStringLiteral("Color"), QStringLiteral(" clRed ")));
    EXPECT_TRUE(LangPropertyPath::apply(*window.combo, QStringLiteral("Style"), QStringLiteral("  csDropDownList ")));
    EXPECT_EQ(window.label->Caption(), QStringLiteral("标题"));
    EXPECT_EQ(window.label->Font()->Name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(window.label->Color(), colors::clRed);
    EXPECT_EQ(window.combo->Style(), csDropDownList);
}

TEST_F(LangPropertyPathTest, PadsAListUpToTheIndexAndIgnoresAbsurdIndexes)
{
    EXPECT_TRUE(LangPropertyPath::apply(*window.combo, QStringLiteral("Items_5"), QStringLiteral("six")));
    // With two items, Items_5 fills places 2 to 4 with empty texts and puts "six" at 5, six items
    // in all.
    EXPECT_EQ(window.combo->Items()->list(),
              QStringList({"one", "two", "", "", "", "six"}));
    // An index of 10000, one that overflows and a negative one are all refused and leave the list
    // at six items.
    for (const char *path : {"Items_10000", "Items_99999999999999999999", "Items_-1"})
        EXPECT_FALSE(LangPropertyPath::apply(*window.combo, QLatin1String(path), QStringLiteral("x"))) << path;
    EXPECT_EQ(window.combo->Items()->Count(), 6);
}

TEST_F(LangPropertyPathTest, StepsIntoListViewColumnsAndItems)
{
    EXPECT_TRUE(LangPropertyPath::apply(*window.list, QStringLiteral("Columns_0.Caption"), QStringLiteral("编号")));
    EXPECT_TRUE(LangPropertyPath::apply(*window.list, QStringLiteral("Items_0.Caption"), QStringLiteral("行")));
    EXPECT_EQ(window.list->Column(0)->Caption(), QStringLiteral("编号"));
    EXPECT_EQ(window.list->Item(0)->Caption(), QStringLiteral("行"));
}

TEST_F(LangPropertyPathTest, DropsWhatCannotBeResolvedOrConverted)
{
    const struct {
        TPersistent *target;
        const char *path;
        const char *value;
    } cases[] = {
        {window.list, "Columns_1.Caption", "beyond the one column"},
        {window.list, "Items_3.Caption", "beyond the one item"},
        {window.list, "Rows_0.Caption", "not an indexed part"},
        {window.combo, "Items_0.Caption", "a string list has no items to step into"},
        {window.label, "NoSuchProperty", "x"},
        {window.label, "Font.NoSuch", "x"},
        {window.label, "Caption.Length", "not an object"},
        {window.label, "Width", "wide"},
        {window.label, "Font", "an object takes no text"},
        {window.combo, "Style", "csNoSuchStyle"},
        {window.label, "", "x"},
    };
    // Each case must fail, and the checks after the loop show that the designed column caption and
    // label caption were not touched.
    for (const auto &c : cases)
        EXPECT_FALSE(LangPropertyPath::apply(*c.target, QLatin1String(c.path), QString::fromUtf8(c.value))) << c.path;
    EXPECT_EQ(window.list->Column(0)->Caption(), QStringLiteral("Code"));
    EXPECT_EQ(window.label->Caption(), QStringLiteral("designed"));
}
