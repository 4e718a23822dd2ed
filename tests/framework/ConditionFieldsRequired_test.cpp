// Required fields: the highlight and its removal, the confirming button that checks first and
// then runs its own click once, and what counts as empty.
#include "ConditionFieldsWindow.h"

#include "platform/widgets/PropertyAccess.h"
#include "platform/widgets/SpeedButton.h"

#include <gtest/gtest.h>

namespace ravlinc::test {
namespace {

// The highlight given to required controls; the tests compare colours against it to see which
// parts are marked.
constexpr TColor kRequired = 0x00AFFFFF;

class RequiredFieldsTest : public ConditionFieldsTest {
protected:
    void SetUp() override
    {
        ConditionFieldsTest::SetUp();
        // The designed colours are saved before any highlight, so undeclaring a field can put them
        // back.
        window->SaveColors(window.get());
        // The ;1 mask keeps its separators in the text, so an emptied meDate still shows slashes,
        // yet must count as empty.
        window->meDate->SetEditMask(QStringLiteral("9999/99/99;1; "));
    }

    // Fills every field the tests declare required.
    void fillAll()
    {
        window->sp01->setBeginText(QStringLiteral("S001"));
        window->sp01->setEndText(QStringLiteral("S009"));
        window->meDate->SetText(QStringLiteral("2024/03/05"));
        window->edPlain->SetText(QStringLiteral("x"));
    }
};

TEST_F(RequiredFieldsTest, PanelPartsAreMarkedByPartNumber)
{
    const TColor designed = window->sp01->edBegin()->Color();
    const struct {
        const char *entry;
        bool begin, end, list;
    } cases[] = {
        {"sp01", true, true, true},     {"sp01;Y;1", true, false, false}, {"sp01;Y;2", false, true, false},
        {"sp01;Y;3", false, false, true}, {"sp01;N;7", true, true, true},
    };
    // Part 1 marks only the begin edit, 2 the end edit and 3 the list. A bare name, or part 7,
    // marks all three, and the N flag does not stop the marking.
    for (const auto &c : cases) {
        window->SetRequiredFields(QLatin1String(c.entry));
        const bool marked[] = {window->sp01->edBegin()->Color() == kRequired,
                               window->sp01->edFinal()->Color() == kRequired,
                               window->sp01->ListBox()->Color() == kRequired};
        EXPECT_EQ(marked[0], c.begin) << c.entry;
        EXPECT_EQ(marked[1], c.end) << c.entry;
        EXPECT_EQ(marked[2], c.list) << c.entry;
    }
    // An empty declaration clears every mark: the begin edit gets its designed colour back, and
    // the list box matches the end edit again.
    window->SetRequiredFields(QString());
    EXPECT_EQ(window->sp01->ListBox()->Color(), window->sp01->edFinal()->Color());
    EXPECT_EQ(window->sp01->edBegin()->Color(), designed);
}

TEST_F(RequiredFieldsTest, RedeclaringTakesTheHighlightOffControlsNoLongerListed)
{
    const TColor designed = window->edPlain->Color();
    // Spaces around names and flags are ignored, N still marks the control, and edMissing, which
    // has no control, is skipped.
    window->SetRequiredFields(QStringLiteral(" meDate , edPlain;N, edMissing "));
    EXPECT_EQ(window->meDate->Color(), kRequired);
    EXPECT_EQ(window->edPlain->Color(), kRequired);
    // edPlain is no longer listed, so its designed colour returns; meDate stays marked.
    window->SetRequiredFields(QStringLiteral("meDate"));
    EXPECT_EQ(window->meDate->Color(), kRequired);
    EXPECT_EQ(window->edPlain->Color(), designed);
}

TEST_F(RequiredFieldsTest, OkWithEveryFieldFilledRunsItsOwnClickOnce)
{
    window->SetRequiredFields(QStringLiteral("sp01,meDate,edPlain"));
    // Declaring the same list again must not hook OK twice, so its own click still runs once.
    window->SetRequiredFields(QStringLiteral("sp01,meDate,edPlain"));  // hooked twice
    fillAll();
    show();
    QTest::mouseClick(window->btnOk, Qt::LeftButton);
    EXPECT_EQ(window->ownClicks, 1);
    EXPECT_FALSE(window->Fields.CheckFailed);
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(RequiredFieldsTest, AnEmptyFieldStopsOkOpensItsPageAndTakesTheFocus)
{
    // The N flag leaves edPlain out of the check, so only the empty meDate stops OK.
    window->SetRequiredFields(QStringLiteral("sp01,edPlain;N,meDate"));
    fillAll();
    window->edPlain->SetText(QString());  // marked only
    window->meDate->SetText(QString());   // shows "    /  /  "
    show();
    // Starting on the second page shows the failed check switching to the page that holds the
    // empty field.
    window->pages->SetActivePage(window->secondPage);
    QTest::mouseClick(window->btnOk, Qt::LeftButton);
    EXPECT_EQ(window->ownClicks, 0);
    EXPECT_TRUE(window->Fields.CheckFailed);
    EXPECT_EQ(window->pages->ActivePage(), window->firstPage);
    EXPECT_TRUE(window->meDate->hasFocus());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].type, mtError);
    EXPECT_TRUE(window->Log.Messages.codes().contains(QStringLiteral("E;000037")));
}

TEST_F(RequiredFieldsTest, WhatCountsAsEmpty)
{
    // A date with only the year typed counts as filled. Under a ;0 mask an empty text is empty,
    // and spaces alone are empty. A check box is never empty, a range panel with no end is empty,
    // and a discrete panel needs at least one row.
    const struct {
        const char *required;
        std::function<void(TfrmConditionWindow &)> change;
        bool empty;
    } cases[] = {
        {"meDate", [](TfrmConditionWindow &w) { w.meDate->SetText(QStringLiteral("2024/  /  ")); }, false},
        {"meDate",
         [](TfrmConditionWindow &w) {
             w.meDate->SetEditMask(QStringLiteral("9999/99/99;0; "));
             w.meDate->SetText(QString());
         },
         true},
        {"edPlain", [](TfrmConditionWindow &w) { w.edPlain->SetText(QStringLiteral("   ")); }, true},
        {"chkAll", [](TfrmConditionWindow &) {}, false},  // nothing to type into
        {"sp01", [](TfrmConditionWindow &w) { w.sp01->setEndText(QString()); }, true},
        {"sp01", [](TfrmConditionWindow &w) { w.sp01->SetStyle(sp_Discrete); }, true},
        {"sp01",
         [](TfrmConditionWindow &w) {
             w.sp01->SetStyle(sp_Discrete);
             w.sp01->AddRow({QStringLiteral("S001"), QStringLiteral("北方电机")});
         },
         false},
    };
    for (const auto &c : cases) {
        fillAll();
        // Each case first restores a filled window, range style and the ;1 mask, since the
        // previous case may have changed them.
        window->sp01->SetStyle(sp_Range);
        window->meDate->SetEditMask(QStringLiteral("9999/99/99;1; "));
        window->meDate->SetText(QString());
        window->meDate->SetText(QStringLiteral("2024/03/05"));
        c.change(*window);
        window->SetRequiredFields(QLatin1String(c.required));
        EXPECT_EQ(window->RequiredCheck(), c.empty) << c.required;
        // Rows are removed so a later discrete case starts with none.
        window->sp01->clearRows();
    }
}

TEST_F(RequiredFieldsTest, ColoursComeBackThroughPagesAndPanels)
{
    // The list is emptied, so the save below holds only the colours set here.
    window->Fields.ColorList.clear();
    window->meDate->SetColor(0x123456);
    window->sp02->edFinal()->SetColor(0x00FF00);
    window->SaveColors(window.get());
    // Entries read name=colour, and an edit inside a panel is keyed as panel.edit.
    EXPECT_TRUE(window->Fields.ColorList.contains(QStringLiteral("meDate=%1").arg(0x123456)));
    EXPECT_TRUE(window->Fields.ColorList.contains(QStringLiteral("sp02.edFinal=%1").arg(0x00FF00)));
    window->meDate->SetColor(kRequired);
    window->sp02->edFinal()->SetColor(kRequired);
    window->RestoreColors(window.get());
    EXPECT_EQ(window->meDate->Color(), 0x123456);
    EXPECT_EQ(window->sp02->edFinal()->Color(), 0x00FF00);
}

TEST_F(RequiredFieldsTest, APressedPeriodButtonChecksAndClosesThePeriodPageWhenAFieldIsEmpty)
{
    auto *periodPage = new TTabSheet(window.get());
    periodPage->SetName(QStringLiteral("tsPeriodOption"));
    periodPage->SetParent(window->pages);
    auto *period = new TSpeedButton(window.get());
    period->SetName(QStringLiteral("btnPeriod"));
    period->SetParent(window.get());
    period->SetGroupIndex(1);  // a toggle
    period->SetAllowAllUp(true);
    int periodClicks = 0;
    period->setEventHandler(u"OnClick", Event([&](QObject *, EventArgs &) { ++periodClicks; }));
    // The required field is left empty, so only a pressed button finds something to refuse.
    window->SetRequiredFields(QStringLiteral("meDate"));
    window->meDate->SetText(QString());
    window->pages->SetActivePage(window->firstPage);

    period->SetDown(false);
    period->fire(u"OnClick");  // released: nothing to check
    EXPECT_EQ(periodClicks, 1);

    // Pressed while meDate is empty, the button's own click is held back, the button is released
    // and the period page is hidden.
    period->SetDown(true);
    period->fire(u"OnClick");
    EXPECT_EQ(periodClicks, 1);
    EXPECT_TRUE(window->Fields.CheckFailed);
    EXPECT_FALSE(period->Down());
    EXPECT_FALSE(periodPage->TabVisible());

    // With the date filled, the press passes: the own click runs and the button stays down.
    window->meDate->SetText(QStringLiteral("2024/03/05"));
    period->SetDown(true);
    period->fire(u"OnClick");
    EXPECT_EQ(periodClicks, 2);
    EXPECT_TRUE(period->Down());
}

} // namespace
} // namespace ravlinc::test
