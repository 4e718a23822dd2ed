/*
 * Tests two helpers on their own: RequiredField, which reads a required-field list into name,
 * check flag and panel part, and DisplacedHandlers, which keeps handlers by control and event name
 * and looks them up ignoring case.
 */
#include "framework/DisplacedHandlers.h"
#include "framework/RequiredField.h"

#include <gtest/gtest.h>

namespace ravlinc {
namespace {

TEST(RequiredField, ReadsNameFlagAndPart)
{
    // The empty entry is dropped, so seven comma parts give six fields. N and 1 clear the flag,
    // while Y, x and an empty flag keep it. Part 2 is the end edit, 3 the list, and 7 or
    // non-numbers the whole panel.
    const QList<RequiredField> fields = RequiredField::parseList(
        QStringLiteral(" sp01 ,edMemo;N, sp02;Y;2,sp03;1;3 ,sp04;;7,,cbKind;x;abc"));
    ASSERT_EQ(fields.size(), 6);
    const struct {
        const char *name;
        bool tested;
        RequiredField::Part part;
    } expected[] = {
        {"sp01", true, RequiredField::WholePanel}, {"edMemo", false, RequiredField::WholePanel},
        {"sp02", true, RequiredField::EndEdit},    {"sp03", false, RequiredField::List},
        {"sp04", true, RequiredField::WholePanel}, {"cbKind", true, RequiredField::WholePanel},
    };
    for (int i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].name, QString::fromUtf8(expected[i].name)) << i;
        EXPECT_EQ(fields[i].tested, expected[i].tested) << i;
        EXPECT_EQ(fields[i].part, expected[i].part) << i;
    }
}

TEST(DisplacedHandlers, FirstKeptHandlerCountsAndEmptyOnesAreNotKept)
{
    int calls = 0;
    const Event own([&](QObject *, EventArgs &) { ++calls; });
    const Event hook([&](QObject *, EventArgs &) { calls += 100; });
    DisplacedHandlers handlers;
    // For one control and event, the first handler kept wins and the second is ignored. An
    // unassigned handler is not stored at all.
    handlers.keep(QStringLiteral("btnOk"), QStringLiteral("OnClick"), own);
    handlers.keep(QStringLiteral("btnOk"), QStringLiteral("OnClick"), hook);  // hooked twice
    handlers.keep(QStringLiteral("edPrintDate"), QStringLiteral("OnExit"), Event());
    EXPECT_TRUE(handlers.find(QStringLiteral("btnok"), QStringLiteral("onclick")) == own);
    EXPECT_FALSE(handlers.contains(QStringLiteral("edPrintDate"), QStringLiteral("OnExit")));
    EXPECT_FALSE(handlers.find(QStringLiteral("btnOk"), QStringLiteral("OnEnter")).assigned());
    // The call adds 1, not 100, showing the found handler is the first one kept.
    handlers.find(QStringLiteral("btnOk"), QStringLiteral("OnClick"))(nullptr);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace ravlinc
