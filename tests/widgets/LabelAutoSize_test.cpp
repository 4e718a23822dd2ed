// An auto-sized label takes the size Qt's own label gives its text, and shows its caption as
// written: markup is not read, "&&" shows one '&'.
#include "platform/widgets/Label.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace ravlinc::test {
namespace {

// caption is what SetCaption receives; shown is what the label should display, which is also the
// text the reference QLabel measures.
struct Caption {
    const char *name;
    QString caption;
    QString shown;
    int pointSize;
};

class LabelAutoSize : public ::testing::TestWithParam<Caption> {};

// Loaded applies the auto-size. The label must end up exactly the size of a plain-text QLabel
// showing the same text in the same font.
TEST_P(LabelAutoSize, FitsItsTextAsAPlainQtLabelWould)
{
    QFont font;
    font.setPointSize(GetParam().pointSize);
    TLabel label;
    label.setFont(font);
    label.SetCaption(GetParam().caption);
    label.Loaded();
    QLabel plain(GetParam().shown);
    // With plain text, "<b>bold</b>" is measured as its literal characters, the same way the label
    // shows it.
    plain.setTextFormat(Qt::PlainText);
    plain.setFont(font);
    EXPECT_EQ(label.text(), GetParam().shown);
    EXPECT_EQ(label.size(), plain.sizeHint());
}

// When word wrap is on, the auto-size gives the label its own sizeHint.
TEST(LabelAutoSizeWrapped, AWrappingLabelTakesQtsOwnSize)
{
    TLabel label;
    label.SetWordWrap(true);
    label.SetCaption(QStringLiteral("a caption long enough to be wrapped somewhere along its way"));
    label.Loaded();
    EXPECT_EQ(label.size(), label.sizeHint());
}

// In the accelerator case the single '&' before D is dropped and "&&" becomes one '&', so "&Delete
// && go" shows as "Delete & go".
INSTANTIATE_TEST_SUITE_P(Captions, LabelAutoSize, ::testing::Values(
    Caption{"chinese", QStringLiteral("选择审核状态"), QStringLiteral("选择审核状态"), 9},
    Caption{"latin", QStringLiteral("Acceptance date"), QStringLiteral("Acceptance date"), 12},
    Caption{"accelerator", QStringLiteral("&Delete && go"), QStringLiteral("Delete & go"), 9},
    Caption{"markup", QStringLiteral("<b>bold</b>"), QStringLiteral("<b>bold</b>"), 9},
    Caption{"twoLines", QStringLiteral("from\nto"), QStringLiteral("from\nto"), 9},
    Caption{"empty", QString(), QString(), 9}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace ravlinc::test
