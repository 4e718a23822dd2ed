/*
 * These tests cover the message helpers on their own, without a window. A coded reference such as
 * "E;000013;disk full" is parsed into a type letter, a number, a show flag and its arguments. The
 * log keeps a running string of codes and a running string of texts. The type letter chooses the
 * dialog kind and buttons. formatMessage fills a template's %s places from an argument list, or
 * falls back to the raw template when the two do not match.
 */
#include "framework/CodedText.h"
#include "framework/MessageKind.h"
#include "framework/MessageLog.h"
#include "framework/MessageTemplate.h"

#include <gtest/gtest.h>

namespace ravlinc {
namespace {

// One expected parse of a reference. show is false whenever the number part does not start with a
// digit.
struct CodedCase {
    const char *reference;
    const char *type;
    const char *number;
    bool show;
    QStringList arguments;
};

// A leading minus on the number is dropped and hides the message. In "R;abc" the non-digit "a" is
// dropped the same way, giving number "bc" and show false. No arguments, or a trailing empty one,
// still yields a single empty argument.
TEST(CodedText, SplitsTypeNumberAndArguments)
{
    const CodedCase cases[] = {
        {"E;000037", "E", "000037", true, {""}},
        {"E;000013;disk full", "E", "000013", true, {"disk full"}},
        {"I;-000004;AB12CD340001", "I", "000004", false, {"AB12CD340001"}},
        {"W;000003;a;b;c", "W", "000003", true, {"a", "b", "c"}},
        {"E;-1", "E", "1", false, {""}},
        {"R;abc", "R", "bc", false, {""}},
        {"E;000001;", "E", "000001", true, {""}},
    };
    for (const CodedCase &c : cases) {
        const CodedText coded = CodedText::parse(QString::fromUtf8(c.reference));
        EXPECT_EQ(coded.type, QString::fromUtf8(c.type)) << c.reference;
        EXPECT_EQ(coded.number, QString::fromUtf8(c.number)) << c.reference;
        EXPECT_EQ(coded.show, c.show) << c.reference;
        EXPECT_EQ(coded.arguments, c.arguments) << c.reference;
    }
}

// Twelve arguments are cut to MaxArguments by keeping the first ten, so the last one kept is "10".
TEST(CodedText, KeepsAtMostTenArguments)
{
    const CodedText coded = CodedText::parse(QStringLiteral("I;000001;1;2;3;4;5;6;7;8;9;10;11;12"));
    EXPECT_EQ(coded.arguments.size(), CodedText::MaxArguments);
    EXPECT_EQ(coded.arguments.last(), QStringLiteral("10"));
}

// Each reference is appended even when it repeats, but a text already present is not added again.
// addError logs the code E;-1 together with its text. Every entry ends in "; ". clear empties both
// strings.
TEST(MessageLog, RecordsEveryReferenceButEachTextOnce)
{
    MessageLog log;
    log.addReference(QStringLiteral("E;000037"));
    log.addText(QStringLiteral("必须输入"));
    log.addReference(QStringLiteral("E;000037"));
    log.addText(QStringLiteral("必须输入"));
    log.addError(QStringLiteral("socket closed"));
    EXPECT_EQ(log.codes(), QStringLiteral("E;000037; E;000037; E;-1; "));
    EXPECT_EQ(log.texts(), QStringLiteral("必须输入; socket closed; "));
    log.clear();
    EXPECT_FALSE(log.hasCodes());
    EXPECT_TRUE(log.texts().isEmpty());
}

// Only the listed upper-case letters map to a standard kind. "R" and the lower-case "e" both fall
// back to mtCustom with a lone OK button.
TEST(MessageKind, TypeLettersChooseKindAndButtons)
{
    const struct {
        const char *type;
        TMsgDlgType dialogType;
        TMsgDlgButtons buttons;
    } cases[] = {
        {"C", mtWarning, {mbOK, mbCancel}},      {"D", mtWarning, {mbYes, mbNo, mbCancel}},
        {"E", mtError, {mbOK}},                  {"I", mtInformation, {mbOK}},
        {"Q", mtConfirmation, {mbOK, mbCancel}}, {"W", mtWarning, {mbOK, mbCancel}},
        {"R", mtCustom, {mbOK}},                 {"e", mtCustom, {mbOK}},
    };
    for (const auto &c : cases) {
        const MessageKind kind = MessageKind::of(QString::fromUtf8(c.type));
        EXPECT_EQ(kind.dialogType, c.dialogType) << c.type;
        EXPECT_EQ(kind.buttons, c.buttons) << c.type;
    }
}

// "%%" becomes a literal percent. When the number of %s places differs from the number of
// arguments, or when a %d or a lone % appears, the raw template is returned unchanged. It is
// followed by a carriage return and each argument closed by a semicolon, for example "count
// %d\r1;;" for the arguments "1" and empty.
TEST(MessageTemplate, FillsPlacesInOrderOrShowsTheRawTemplate)
{
    const QStringList args{QStringLiteral("选择条件文字"), QStringLiteral("5"), QStringLiteral("3")};
    EXPECT_EQ(formatMessage(QStringLiteral("%s 共 %s 项, 第 %s 项为空"), args),
              QStringLiteral("选择条件文字 共 5 项, 第 3 项为空"));
    EXPECT_EQ(formatMessage(QStringLiteral("100%% done"), {}), QStringLiteral("100% done"));
    EXPECT_EQ(formatMessage(QStringLiteral("a %s b %s"), {QStringLiteral("x")}), QStringLiteral("a %s b %s\rx;"));
    EXPECT_EQ(formatMessage(QStringLiteral("count %d"), {QStringLiteral("1"), QString()}), QStringLiteral("count %d\r1;;"));
    EXPECT_EQ(formatMessage(QStringLiteral("trailing %"), {QStringLiteral("1")}), QStringLiteral("trailing %\r1;"));
}

} // namespace
} // namespace ravlinc
