// Reading script steps: each action with its arguments, and what a script may not hold.

#include "host/ScriptStep.h"

#include <gtest/gtest.h>

namespace ravlinc::host::test {
namespace {

using Action = ScriptStep::Action;

TEST(ScriptStep, EveryActionReadsItsArguments)
{
    QString error;
    const std::optional<QVector<ScriptStep>> steps = ScriptStep::parseScript(R"([
        {"focus": "sp02.edBegin"},
        {"type": "abc", "into": "edName"},
        {"key": "Ctrl+PgDown"},
        {"click": "btnOk"},
        {"choose": "cboKind", "index": 2},
        {"choose": "cboKind", "text": "List"},
        {"answer": "Yes"},
        {"check": "edName", "property": "Text", "equals": "abc"},
        {"wait": "close", "timeout": 500},
        {"wait": 40},
        {"dump": "d.json"},
        {"screenshot": "s.png"}
    ])", &error);
    ASSERT_TRUE(steps) << error.toStdString();
    ASSERT_EQ(steps->size(), 12);
    const QVector<ScriptStep> &s = *steps;
    EXPECT_EQ(s[0].action, Action::Focus);
    EXPECT_EQ(s[0].target, "sp02.edBegin");
    EXPECT_EQ(s[1].action, Action::Type);
    EXPECT_EQ(s[1].text, "abc");
    EXPECT_EQ(s[1].target, "edName");
    EXPECT_EQ(s[2].text, "Ctrl+PgDown");
    EXPECT_EQ(s[3].target, "btnOk");
    EXPECT_EQ(s[4].number, 2);
    EXPECT_EQ(s[5].number, -1);
    EXPECT_EQ(s[5].text, "List");
    EXPECT_EQ(s[6].action, Action::Answer);
    EXPECT_EQ(s[7].property, "Text");
    EXPECT_EQ(s[7].expected.toString(), "abc");
    EXPECT_EQ(s[8].action, Action::WaitClose);
    EXPECT_EQ(s[8].number, 500);
    EXPECT_EQ(s[9].action, Action::WaitTime);
    EXPECT_EQ(s[9].number, 40);
    EXPECT_EQ(s[10].target, "d.json");
    EXPECT_EQ(s[11].action, Action::Screenshot);
}

TEST(ScriptStep, RefusedScriptsNameTheStep)
{
    const struct {
        const char *json;
        const char *reason;
    } cases[] = {
        {"{\"focus\": \"a\"}", "a JSON list"},
        {"[{\"focus\": \"a\"", "not JSON"},
        {"[{\"focus\": 3}]", "step 1: \"focus\" wants a text"},
        {"[{\"focus\": \"a\"}, 7]", "step 2: not an object"},
        {"[{\"click\": \"a\", \"focus\": \"b\"}]", "one action"},
        {"[{\"hover\": \"a\"}]", "no action"},
        {"[{\"choose\": \"a\"}]", "\"index\" or \"text\""},
        {"[{\"check\": \"a\", \"property\": \"Text\"}]", "\"equals\""},
        {"[{\"wait\": \"close\"}]", "\"timeout\""},
        {"[{\"wait\": -5}]", "0 or more"},
        // Neither may become a wait of 0 milliseconds.
        {"[{\"wait\": 2.5}]", "whole number"},
        {"[{\"wait\": \"close\", \"timeout\": 1e10}]", "whole number"},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_FALSE(ScriptStep::parseScript(c.json, &error)) << c.json;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.json << " -> " << error.toStdString();
    }
}

} // namespace
} // namespace ravlinc::host::test
