// Inside a loading scope a component and everything it owns are loading; Loaded follows once.
#include "platform/widgets/Edit.h"
#include "platform/widgets/LoadingScope.h"

#include <gtest/gtest.h>

namespace ravlinc::test {
namespace {

class CountingEdit : public TEdit {
public:
    using TEdit::TEdit;
    void Loaded() override { ++loaded; }
    int loaded = 0;
};

TEST(LoadingScopeTest, OwnedComponentsLoadUntilTheOutermostScopeEnds)
{
    CountingEdit owner;
    auto *owned = new CountingEdit(&owner);
    {
        LoadingScope outer(owner);
        {
            LoadingScope inner(owner);
            EXPECT_TRUE(owned->isLoading());
        }
        EXPECT_TRUE(owned->isLoading());
        EXPECT_EQ(owned->loaded, 0);
    }
    EXPECT_FALSE(owned->isLoading());
    EXPECT_EQ(owned->loaded, 1);
    EXPECT_EQ(owner.loaded, 1);
}

} // namespace
} // namespace ravlinc::test
