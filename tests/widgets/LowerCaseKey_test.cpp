// The lower-case key of a name: ASCII lowered in place, anything else through Qt.
#include "platform/widgets/LowerCaseKey.h"

#include <gtest/gtest.h>

namespace ravlinc::test {
namespace {

// name is the input; key is the lower-case text that both text() and owned() must give.
struct KeyCase {
    const char *name;
    const char *key;
};

class LowerCaseKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(LowerCaseKeyTest, IsTheNameInLowerCase)
{
    const KeyCase &c = GetParam();
    const LowerCaseKey key(QString::fromUtf8(c.name));
    EXPECT_EQ(key.text(), QString::fromUtf8(c.key));
    EXPECT_EQ(key.owned(), QString::fromUtf8(c.key));
}

// Dots, digits and underscores pass through unchanged and the empty name stays empty. "ÄRGER" is
// lowered through Qt, "ß" has no lower-case change, and the last name is 65 characters long.
INSTANTIATE_TEST_SUITE_P(Names, LowerCaseKeyTest,
                         ::testing::Values(KeyCase{"OnClick", "onclick"}, KeyCase{"onclick", "onclick"},
                                           KeyCase{"Font.Style_2", "font.style_2"}, KeyCase{"", ""},
                                           KeyCase{"ÄRGER", "ärger"}, KeyCase{"Größe", "größe"},
                                           KeyCase{"A much longer name than the buffer of sixty-four characters holds",
                                                   "a much longer name than the buffer of sixty-four characters holds"}));

// The QString taken from owned() is read only after the key itself has been destroyed.
TEST(LowerCaseKeyOwned, OutlivesTheKey)
{
    QString kept;
    {
        const LowerCaseKey key(u"OnShow");
        kept = key.owned();
    }
    EXPECT_EQ(kept, QStringLiteral("onshow"));
}

} // namespace
} // namespace ravlinc::test
