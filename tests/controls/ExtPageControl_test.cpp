/*
 * Builds a TExtPageControl with three sheets whose middle tab is hidden, then checks two things.
 * Tab indexes count only visible tabs, and drawTab raises OnDrawTab for each visible tab with a
 * painter available to the handler.
 */
#include "ControlForm.h"

#include "controls/ExtPageControl.h"

#include <QPainter>

namespace ravlinc::test {

class ExtPageControlTest : public ControlForm {
protected:
    void SetUp() override
    {
        ControlForm::SetUp();
        pages = add<TExtPageControl>(QStringLiteral("pcMain"));
        pages->SetBounds(0, 0, 300, 200);
        for (const QString &caption : {QStringLiteral("General"), QStringLiteral("Hidden"), QStringLiteral("Period")}) {
            auto *sheet = new TTabSheet(form);
            sheet->SetParent(pages);
            sheet->SetCaption(caption);
        }
        pages->Pages(1)->SetTabVisible(false);
        show();
    }

    TExtPageControl *pages = nullptr;
};

TEST_F(ExtPageControlTest, AHiddenTabPassesItsPlaceToTheNextPage)
{
    EXPECT_EQ(pages->visibleTabCount(), 2);
    EXPECT_EQ(pages->tabCaption(0), QStringLiteral("General"));
    EXPECT_EQ(pages->tabCaption(1), QStringLiteral("Period"));
    // Past the last visible tab the caption and the tab rectangle are both empty.
    EXPECT_EQ(pages->tabCaption(2), QString());
    EXPECT_TRUE(pages->TabRect(2).isEmpty());
}

TEST_F(ExtPageControlTest, OnDrawTabDrawsEveryVisibleTab)
{
    pages->setEventHandler(u"OnDrawTab", Event([this](QObject *, EventArgs &a) {
        // Logs index, caption and allow per tab; allow comes out 1 for the first visible tab and 0
        // for the second.
        events << QStringLiteral("%1 %2 %3").arg(a.index).arg(a.text).arg(a.allow);
        EXPECT_NE(pages->tabPainter(), nullptr);
    }));
    QImage canvas(300, 40, QImage::Format_RGB32);
    QPainter painter(&canvas);
    for (int tab = 0; tab < pages->visibleTabCount(); ++tab)
        pages->drawTab(painter, tab);
    EXPECT_EQ(events, (QStringList{QStringLiteral("0 General 1"), QStringLiteral("1 Period 0")}));
}

} // namespace ravlinc::test
