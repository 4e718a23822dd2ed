// The client data set as the scheme list uses it: fields, index "Index1", find, local changes.
#include "platform/data/EDatabaseError.h"
#include "platform/data/TClientDataSet.h"

#include <gtest/gtest.h>

using namespace ravlinc;

namespace {

// Three rows arrive out of index order. The two "a" rows differ only in CREATOR, so the index's
// second field puts a/ADMIN before a/DS.
wire::DataPacket schemePacket()
{
    wire::DataPacket p;
    p.fields = {{"NCONDITION", "string"}, {"CREATOR", "string"}, {"PROGRAMME", "string"},
                {"SCONDITION", "memo"}, {"VCONDITION", "memo"}, {"CREATE_DATE", "string"}};
    p.rows = {{"b", "DS", "RAVLIN", "i", "v2", "20261102"},
              {"a", "DS", "RAVLIN", "i", "v1", "20261101"},
              {"a", "ADMIN", "RAVLIN", "i", "v0", "20261001"}};
    return p;
}

class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data.setObjectName("ClientDataSet1");
        // The index is defined and chosen before opening, so the rows are already in index order
        // when the tests start.
        data.AddIndexDef("Index1", "NCONDITION;CREATOR;PROGRAMME");
        data.SetIndexName("Index1");
        data.OpenWith(schemePacket());
    }

    // Walks from First until Eof, so it leaves the cursor past the last record; callers that need
    // a record must move the cursor again.
    QStringList names()
    {
        QStringList seen;
        for (data.First(); !data.Eof(); data.Next())
            seen << data.FieldByName("NCONDITION")->AsString() + "/" + data.FieldByName("CREATOR")->AsString();
        return seen;
    }

    TClientDataSet data;
};

} // namespace

TEST_F(DataSetTest, RecordsFollowTheIndexAndTheCursorWalksThem)
{
    EXPECT_EQ(data.RecordCount(), 3);
    EXPECT_EQ(names(), (QStringList{"a/ADMIN", "a/DS", "b/DS"}));
    EXPECT_EQ(data.Fields().size(), 6);
    // Field names are found without regard to case, and a "memo" column in the packet becomes
    // ftMemo.
    EXPECT_EQ(data.FieldByName("vcondition")->DataType(), TFieldType::ftMemo);
    // The test expects Eof to be true right after Last, and one Prior from there to land on record
    // 2.
    data.Last();
    EXPECT_TRUE(data.Eof());
    data.Prior();
    EXPECT_EQ(data.RecNo(), 2);
}

TEST_F(DataSetTest, FindKeyMovesToTheMatchingRecord)
{
    ASSERT_TRUE(data.FindKey({"a", "DS", "RAVLIN"}));
    EXPECT_EQ(data.FieldByName("VCONDITION")->AsString(), "v1");
    // A shorter key matches on the leading index fields only, so {"b"} finds the one b row.
    EXPECT_TRUE(data.FindKey({"b"}));
    EXPECT_EQ(data.FieldByName("CREATE_DATE")->AsString(), "20261102");
    EXPECT_FALSE(data.FindKey({"a", "NOBODY", "RAVLIN"}));
    // Locate searches on a field outside the index and also moves the cursor, as the CREATOR check
    // then shows.
    EXPECT_TRUE(data.Locate("VCONDITION", {"v0"}));
    EXPECT_EQ(data.FieldByName("CREATOR")->AsString(), "ADMIN");
}

TEST_F(DataSetTest, LocalEditPostAndDeleteKeepTheIndexOrder)
{
    ASSERT_TRUE(data.FindKey({"a", "DS", "RAVLIN"}));
    data.Edit();
    data.FieldByName("NCONDITION")->SetAsString("c");
    data.Post();
    EXPECT_EQ(data.FieldByName("NCONDITION")->AsString(), "c");  // the cursor follows the record
    EXPECT_EQ(names(), (QStringList{"a/ADMIN", "b/DS", "c/DS"}));

    // The appended "0" sorts first, since "0" comes before "a", although it was added last.
    data.Append();
    data.FieldByName("NCONDITION")->SetValue("0");
    data.FieldByName("CREATOR")->SetValue("DS");
    data.Post();
    EXPECT_EQ(names().first(), "0/DS");

    ASSERT_TRUE(data.FindKey({"b"}));
    data.Delete();
    EXPECT_EQ(names(), (QStringList{"0/DS", "a/ADMIN", "c/DS"}));

    // Edit on whatever record the cursor is on after the delete; Cancel must drop the pending
    // value.
    data.Edit();
    data.FieldByName("VCONDITION")->SetValue("changed");
    data.Cancel();
    EXPECT_NE(data.FieldByName("VCONDITION")->AsString(), "changed");
}

TEST_F(DataSetTest, TextHandlersConvertBothWaysAndLabelsSurviveReopening)
{
    TField *name = data.FieldByName("NCONDITION");
    name->SetDisplayLabel(QStringLiteral("方案名称"));
    // OnGetText changes only the shown text: AsString goes through it, while Value still gives the
    // stored value.
    name->OnGetText = [](TField &, QString &text, bool) { text = "<" + text + ">"; };
    // OnSetText turns SetAsString into an upper-cased SetValue, so "z" is stored as "Z".
    name->OnSetText = [](TField &field, const QString &text) { field.SetValue(text.toUpper()); };
    data.First();
    EXPECT_EQ(name->AsString(), "<a>");
    data.Edit();
    name->SetAsString("z");
    data.Post();
    EXPECT_EQ(name->Value().toString(), "Z");

    data.Close();
    data.OpenWith(schemePacket());
    // Reopening keeps the same TField objects, so labels and handlers set on them survive Close
    // and OpenWith.
    EXPECT_EQ(data.FieldByName("NCONDITION"), name);
    EXPECT_EQ(name->DisplayLabel(), QStringLiteral("方案名称"));
    // A field with no label set shows its field name.
    EXPECT_EQ(data.FieldByName("CREATOR")->DisplayLabel(), "CREATOR");
}

TEST_F(DataSetTest, MisuseRaisesReadableErrors)
{
    EXPECT_THROW(data.FieldByName("NOPE"), EDatabaseError);
    // SetValue outside Edit or Append raises.
    EXPECT_THROW(data.FieldByName("NCONDITION")->SetValue("x"), EDatabaseError);  // not editing
    EXPECT_THROW(data.SetIndexName("Index9"), EDatabaseError);
    EXPECT_THROW(data.Post(), EDatabaseError);
    data.Close();
    // After Close the field object still exists, but reading its value raises.
    EXPECT_THROW(data.FieldByName("NCONDITION")->Value(), EDatabaseError);
    EXPECT_THROW(data.Open(), EDatabaseError);  // no remote server
}
