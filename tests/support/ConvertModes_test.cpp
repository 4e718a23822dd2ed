/*
 * Checks UIConvertModeFor against a table of UI and system code-page pairs under two editions,
 * where the same pair can give different modes (950/950 is 2 under v90 but 0 under v72).
 * DBConvertModeFor is checked against UI and database pairs without any edition scope.
 */
#include "support/ConvertModes.h"
#include "support/Edition.h"
#include "tests/common/EditionScope.h"

#include <gtest/gtest.h>

using namespace ravlinc;

TEST(ConvertModes, BothBuilds)
{
    const struct {
        const Edition *edition;
        const char *ui, *sys;
        int mode;
    } uiCases[] = {
        {&Edition::v90(), "950", "936", 2}, {&Edition::v90(), "950", "950", 2}, {&Edition::v90(), "936", "950", 4},
        {&Edition::v90(), "936", "936", 0}, {&Edition::v90(), "437", "437", 0}, {&Edition::v90(), "936", "437", 0},
        {&Edition::v72(), "950", "936", 3}, {&Edition::v72(), "950", "950", 0}, {&Edition::v72(), "936", "950", 1},
        {&Edition::v72(), "437", "1252", 1},
    };
    for (const auto &c : uiCases) {
        // The scope holds the case's edition only for this loop iteration, and the failure message
        // names the edition and both code pages.
        const ravlinc::test::EditionScope scope(*c.edition);
        EXPECT_EQ(UIConvertModeFor(c.ui, c.sys), c.mode) << c.edition->name.toStdString() << " " << c.ui << "/" << c.sys;
    }
    const struct {
        const char *ui, *db;
        int mode;
    } dbCases[] = {{"950", "936", 2}, {"936", "950", 1}, {"936", "936", 0}, {"950", "950", 0}, {"437", "936", 0}};
    for (const auto &c : dbCases)
        EXPECT_EQ(DBConvertModeFor(c.ui, c.db), c.mode) << c.ui << "/" << c.db;
}
