// A list view's SortType and OnCompare: when the items sort themselves, and by what.
#include "ShownForm.h"

#include "platform/widgets/ListView.h"
#include "platform/widgets/PropertyAccess.h"

namespace ravlinc::test {
namespace {

class ListViewSortTest : public ShownForm {
protected:
    void SetUp() override
    {
        ShownForm::SetUp();
        list = add<TListView>("lst");
    }

    QStringList captions() const
    {
        QStringList texts;
        for (int i = 0; i < list->ItemCount(); ++i)
            texts << list->Item(i)->Caption();
        return texts;
    }

    void addItems(const QStringList &texts)
    {
        for (const QString &text : texts)
            list->AddItem(text);
    }

    // Sorts by the number after the letter, backwards: unlike any sort by caption.
    void compareByNumberDescending()
    {
        // a.index and a.row are the two items being compared, and action becomes the second number
        // minus the first. For y3 against x1 that gives 1 - 3 = -2, so y3 sorts first. compared
        // counts the calls.
        list->setEventHandler(u"OnCompare", Event([this](QObject *, EventArgs &a) {
                                  ++compared;
                                  // mid(1) drops the leading letter, so "A10" gives 10.
                                  const int first = list->Item(a.index)->Caption().mid(1).toInt();
                                  const int second = list->Item(a.row)->Caption().mid(1).toInt();
                                  a.action = second - first;
                              }));
    }

    TListView *list = nullptr;
    int compared = 0;
};

// The default SortType is stNone, so items stay in the order they were added. AlphaSort then
// orders them by caption once.
TEST_F(ListViewSortTest, WithoutSortTypeItemsStayInTheirOrderUntilAlphaSort)
{
    addItems({"b2", "A10", "c1"});
    EXPECT_EQ(GetStrPropByName(list, "SortType"), "stNone");
    EXPECT_EQ(captions(), QStringList({"b2", "A10", "c1"}));
    list->AlphaSort();
    EXPECT_EQ(captions(), QStringList({"A10", "b2", "c1"}));
}

// Setting stText by name sorts at once, and an added "a3" lands first. Renaming that item to "d3"
// moves the same item object to index 2.
TEST_F(ListViewSortTest, SortTypeTextSortsAtOnceAndAfterEveryAddedItemOrCaption)
{
    addItems({"b2", "c1"});
    SetStrPropByName(list, "SortType", "stText");
    EXPECT_EQ(list->SortType(), stText);
    list->AddItem("a3");
    EXPECT_EQ(captions(), QStringList({"a3", "b2", "c1"}));
    TListItem *moved = list->Item(0);
    moved->SetCaption("d3");
    EXPECT_EQ(captions(), QStringList({"b2", "c1", "d3"}));
    EXPECT_EQ(moved->Index(), 2);
    // A change of Data leaves a list sorted by text alone.
    list->Item(0)->SetData(7);
    EXPECT_EQ(captions(), QStringList({"b2", "c1", "d3"}));
}

// The comparer returns 0 for y3 against w3, and they keep their input order.
TEST_F(ListViewSortTest, OnCompareDecidesTheOrderAndEqualItemsKeepTheirs)
{
    addItems({"x1", "y3", "z2", "w3"});
    compareByNumberDescending();
    list->AlphaSort();
    EXPECT_GT(compared, 0);
    EXPECT_EQ(captions(), QStringList({"y3", "w3", "z2", "x1"}));
}

// Switching to stData sorts at once through OnCompare, giving y3, z2, x1. Adding v9 does not
// re-sort, but changing any item's Data does, and v9's 9 then puts it first.
TEST_F(ListViewSortTest, SortTypeDataSortsWhenAnItemsDataChanges)
{
    addItems({"x1", "y3", "z2"});
    compareByNumberDescending();
    list->SetSortType(stData);
    EXPECT_EQ(captions(), QStringList({"y3", "z2", "x1"}));
    list->AddItem("v9");
    EXPECT_EQ(captions().last(), "v9");
    list->Item(3)->SetData(1);
    EXPECT_EQ(captions().first(), "v9");
}

} // namespace
} // namespace ravlinc::test
