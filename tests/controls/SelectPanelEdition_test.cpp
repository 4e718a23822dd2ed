// The selection panel of the traditional-Chinese edition: its check box sits lower and new
// begin or end words do not lay the panel out by themselves.
#include "controls/MirelCheckBox.h"
#include "controls/MirelMaskEdit.h"
#include "controls/SelectPanel.h"

#include "platform/widgets/Form.h"
#include "support/Edition.h"
#include "tests/common/EditionScope.h"

#include <gtest/gtest.h>

namespace ravlinc {
namespace {

class SelectPanelEdition : public ::testing::TestWithParam<const Edition *> {
protected:
    void SetUp() override
    {
        panel = new TSelectPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(8, 8, 353, 45);
    }
    // Before the form, so the form is made and freed under the edition of the case.
    const test::EditionScope scope{*GetParam()};
    TForm form;
    TSelectPanel *panel = nullptr;
};

TEST_P(SelectPanelEdition, CheckBoxDropBelowTheCaption)
{
    panel->SetStyle(sp_UserChoice);
    const int captionHeight = panel->fontMetrics().height();
    EXPECT_EQ(panel->TypeCheckBox()->y(), captionHeight + GetParam()->panelCheckBoxDrop);
    EXPECT_EQ(panel->TypeCheckBox()->x(), 16);
}

TEST_P(SelectPanelEdition, NewWordsLayTheRangeOutAgainOnlyWhereTheEditionDoes)
{
    const int before = panel->edBegin()->x();
    panel->BeginWords()->SetText(QStringLiteral("起始的日期\n起"));
    const bool moved = panel->edBegin()->x() != before;
    EXPECT_EQ(moved, GetParam()->panelWordsRelayout);
}

INSTANTIATE_TEST_SUITE_P(Editions, SelectPanelEdition,
                         ::testing::Values(&Edition::v90(), &Edition::v72()),
                         [](const auto &info) { return info.param->panelWordsRelayout ? "moving" : "still"; });

} // namespace
} // namespace ravlinc
