// Published properties by name: only the original ones, with their kinds, dotted paths, colours,
// events as values, class names and owned components.
#include "ShownForm.h"

#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Cursors.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MaskEdit.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/PropertyAccess.h"
#include "platform/widgets/PropertyPath.h"

namespace ravlinc::test {
namespace {

using PropertiesTest = ShownForm;

// ancestry() lists class names from the class itself up to TObject. TMaskEdit descends from
// TCustomEdit but not from TEdit.
TEST_F(PropertiesTest, ClassNamesAndAncestorsAreTheOriginalOnes)
{
    auto *edit = add<TEdit>("edCode");
    auto *mask = add<TMaskEdit>("meDate");
    EXPECT_EQ(edit->classInfo().ancestry(),
              QStringList({"TEdit", "TCustomEdit", "TWinControl", "TControl", "TComponent", "TPersistent", "TObject"}));
    EXPECT_EQ(mask->ClassName(), "TMaskEdit");
    EXPECT_TRUE(mask->InheritsFrom(u"TCustomEdit"));
    EXPECT_FALSE(mask->InheritsFrom(u"TEdit"));
    EXPECT_EQ(form->ClassName(), "TForm");
}

// Unparenting the memo drops ControlCount to 2, but the form still owns it, so ComponentCount
// stays 3 and creation order is kept. FindComponent ignores case, and deleting the memo removes it
// from the owner's list.
TEST_F(PropertiesTest, OwnedComponentsKeepCreationOrderApartFromParents)
{
    auto *label = add<TLabel>("lblA");
    auto *memo = add<TMemo>("mmB");
    auto *check = add<TCheckBox>("chkC");
    memo->SetParent(nullptr);
    EXPECT_EQ(form->ComponentCount(), 3);
    EXPECT_EQ(form->Components(0), label);
    EXPECT_EQ(form->Components(2), check);
    EXPECT_EQ(form->FindComponent(u"MMB"), memo);
    EXPECT_EQ(form->ControlCount(), 2);
    delete memo;
    EXPECT_EQ(form->ComponentCount(), 2);
}

struct KindCase {
    const char *className;
    const char *property;
    PropertyKind kind;
};

class PropertyKindTest : public PropertiesTest, public ::testing::WithParamInterface<KindCase> {};

// The property name is lowered before the lookup, so a match shows that lookup ignores case.
// Dotted names resolve through sub-objects such as Font and Items.
TEST_P(PropertyKindTest, PropertyIsFoundWithoutRegardToCaseWithItsKind)
{
    const KindCase &c = GetParam();
    add<TEdit>("edit");
    add<TLabel>("label");
    add<TCheckBox>("check");
    add<TComboBox>("combo");
    TComponent *component = form->FindComponent(QString::fromLatin1(c.className));
    const PropertyTarget target = PropertyTarget::resolve(component, QString::fromLatin1(c.property).toLower());
    ASSERT_TRUE(target) << c.className << "." << c.property;
    EXPECT_EQ(target.info()->kind, c.kind) << c.className << "." << c.property;
}

// Booleans such as ReadOnly and Checked report Enumeration. Items is an Object, while the path
// Items.Text is a String.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PropertyKindTest,
    ::testing::Values(KindCase{"edit", "Text", PropertyKind::String}, KindCase{"edit", "MaxLength", PropertyKind::Integer},
                      KindCase{"edit", "PasswordChar", PropertyKind::Char},
                      KindCase{"edit", "ReadOnly", PropertyKind::Enumeration},
                      KindCase{"edit", "Font", PropertyKind::Object}, KindCase{"edit", "Font.Style", PropertyKind::Set},
                      KindCase{"edit", "OnExit", PropertyKind::Method}, KindCase{"label", "Caption", PropertyKind::String},
                      KindCase{"label", "Alignment", PropertyKind::Enumeration},
                      KindCase{"check", "Checked", PropertyKind::Enumeration},
                      KindCase{"combo", "Items", PropertyKind::Object}, KindCase{"combo", "Items.Text", PropertyKind::String},
                      KindCase{"combo", "ItemIndex", PropertyKind::Integer}));

// Qt's own properties, such as a label's text or placeholderText, are hidden. Writing an unknown
// name does nothing and creates no dynamic Qt property.
TEST_F(PropertiesTest, QtsOwnPropertiesAreNotVisible)
{
    auto *label = add<TLabel>("lbl");
    auto *edit = add<TEdit>("ed");
    EXPECT_FALSE(HasProperty(label, "Text"));
    EXPECT_FALSE(HasProperty(edit, "Caption"));
    EXPECT_FALSE(HasProperty(edit, "placeholderText"));
    EXPECT_FALSE(HasProperty(label, "OnExit"));
    SetStrPropByName(label, "Text", "ignored");
    EXPECT_FALSE(label->property("Text").isValid());
}

// A lower-case property name is accepted, and a true Checked reads as the ordinal 1. An unknown
// enumeration name leaves the previous value in place.
TEST_F(PropertiesTest, BooleansAndEnumerationsReadAndWriteByName)
{
    auto *check = add<TCheckBox>("chk");
    SetStrPropByName(check, "checked", "True");
    EXPECT_TRUE(check->Checked());
    EXPECT_EQ(GetStrPropByName(check, "Checked"), "True");
    EXPECT_EQ(GetOrdPropByName(check, "Checked"), 1);
    SetStrPropByName(check, "State", "cbGrayed");
    EXPECT_EQ(check->State(), cbGrayed);
    SetStrPropByName(check, "State", "cbNonsense");
    EXPECT_EQ(check->State(), cbGrayed);
}

// A check box's Alignment is the left and right part of the alignments a label has.
TEST_F(PropertiesTest, CheckBoxAlignmentIsTheLeftRightPartOfALabels)
{
    auto *check = add<TCheckBox>("chk");
    auto *label = add<TLabel>("lbl");
    // taCenter is not one of a check box's values, so the taLeftJustify set just before remains.
    SetStrPropByName(check, "Alignment", "taLeftJustify");
    SetStrPropByName(check, "Alignment", "taCenter");
    EXPECT_EQ(GetStrPropByName(check, "Alignment"), "taLeftJustify");
    SetStrPropByName(label, "Alignment", "taCenter");
    EXPECT_EQ(GetStrPropByName(label, "Alignment"), "taCenter");
}

// Font.Height is a negative pixel height at 96 dpi and Font.Size is in points. -13 px gives 13 *
// 72 / 96 = 9.75, which rounds to 10; size 9 gives 9 * 96 / 72 = 12, so the height becomes -12.
// Font.Style reads and writes a bracketed list.
TEST_F(PropertiesTest, FontPathsUsePointsAndPixelsAt96Dpi)
{
    auto *edit = add<TEdit>("ed");
    SetOrdPropByName(edit, "Font.Height", -13);
    EXPECT_EQ(GetOrdPropByName(edit, "Font.Height"), -13);
    EXPECT_EQ(GetOrdPropByName(edit, "Font.Size"), 10);
    SetOrdPropByName(edit, "Font.Size", 9);
    EXPECT_EQ(GetOrdPropByName(edit, "Font.Height"), -12);
    SetOrdPropByName(edit, "Font.Charset", 134);
    SetStrPropByName(edit, "Font.Name", "Tahoma");
    EXPECT_EQ(GetOrdPropByName(edit, "font.charset"), 134);
    EXPECT_EQ(GetStrPropByName(edit, "Font.Name"), "Tahoma");
    SetStrPropByName(edit, "Font.Style", "[fsBold,fsItalic]");
    EXPECT_TRUE(edit->font().bold());
    EXPECT_EQ(GetStrPropByName(edit, "Font.Style"), "[fsBold,fsItalic]");
}

// Colour integers are stored with red in the low byte. $00AFFFFF gives red FF, green FF and blue
// AF, which is why the palette shows QColor(FF, FF, AF). System colours such as clWindow are
// negative, and known colours read back by name.
TEST_F(PropertiesTest, ColoursAreBgrIntegersWithSystemColoursAndNames)
{
    auto *edit = add<TEdit>("ed");
    EXPECT_EQ(GetStrPropByName(edit, "Color"), "clWindow");
    EXPECT_LT(GetOrdPropByName(edit, "Color"), 0);
    SetStrPropByName(edit, "Color", "$00AFFFFF");
    EXPECT_EQ(GetOrdPropByName(edit, "Color"), 0x00AFFFFF);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xAF));
    SetStrPropByName(edit, "Color", "clBtnFace");
    EXPECT_EQ(edit->Color(), colors::clBtnFace);
    SetOrdPropByName(edit, "Color", colors::clRed);
    EXPECT_EQ(GetStrPropByName(edit, "Color"), "clRed");
}

// crHourGlass has the ordinal -11 and maps to Qt::WaitCursor. HourglassCursor sets the
// application's override cursor for its lifetime and removes it at the end of the scope.
TEST_F(PropertiesTest, CursorNamesAreAcceptedAndShown)
{
    auto *edit = add<TEdit>("ed");
    SetStrPropByName(edit, "Cursor", "crHourGlass");
    EXPECT_EQ(GetOrdPropByName(edit, "Cursor"), -11);
    EXPECT_EQ(edit->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(GetStrPropByName(edit, "Cursor"), "crHourGlass");
    {
        HourglassCursor busy;
        ASSERT_TRUE(QGuiApplication::overrideCursor());
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

// Events compare by value, so a displaced handler can be kept and put back later. Each fire runs
// only the handler installed at that moment, and assigning an empty Event clears the slot.
TEST_F(PropertiesTest, EventsCanBeDisplacedComparedAndPutBack)
{
    auto *edit = add<TEdit>("ed");
    QStringList ran;
    const Event original([&](QObject *, EventArgs &) { ran << "original"; });
    SetMethodPropByName(edit, "OnExit", original);
    const Event kept = GetMethodPropByName(edit, "OnExit");
    EXPECT_TRUE(kept.assigned());
    EXPECT_TRUE(kept == original);
    SetMethodPropByName(edit, "OnExit", Event([&](QObject *, EventArgs &) { ran << "installed"; }));
    EXPECT_FALSE(GetMethodPropByName(edit, "OnExit") == original);
    edit->fire(u"OnExit");
    SetMethodPropByName(edit, "OnExit", kept);
    edit->fire(u"OnExit");
    SetMethodPropByName(edit, "OnExit", Event());
    EXPECT_FALSE(GetMethodPropByName(edit, "OnExit").assigned());
    EXPECT_EQ(ran, QStringList({"installed", "original"}));
}

// A null component, an empty name, an unknown path or a read of the wrong kind gives "", 0 or an
// unassigned event. Text that is not a number leaves MaxLength at 0.
TEST_F(PropertiesTest, MissingComponentsAndPropertiesAreIgnored)
{
    auto *edit = add<TEdit>("ed");
    EXPECT_FALSE(HasProperty(nullptr, "Text"));
    EXPECT_FALSE(HasProperty(edit, ""));
    EXPECT_EQ(GetStrPropByName(edit, "Nothing"), "");
    EXPECT_EQ(GetOrdPropByName(edit, "Font.Nothing"), 0);
    EXPECT_EQ(GetOrdPropByName(edit, "Text"), 0);
    EXPECT_FALSE(GetMethodPropByName(edit, "Text").assigned());
    SetOrdPropByName(nullptr, "Tag", 1);
    SetStrPropByName(edit, "MaxLength", "not a number");
    EXPECT_EQ(edit->MaxLength(), 0);
}

// Setting Items.Text with CRLF separators and a trailing line break gives three items, not four.
// IndexOf matches "THREE" regardless of case.
TEST_F(PropertiesTest, StringListsAreObjectsWithTheirOwnProperties)
{
    auto *combo = add<TComboBox>("cbo");
    SetStrPropByName(combo, "Items.Text", "one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(combo->count(), 3);
    SetOrdPropByName(combo, "ItemIndex", 1);
    EXPECT_EQ(GetStrPropByName(combo, "Text"), "two");
    EXPECT_EQ(GetOrdPropByName(combo, "Items.Count"), 3);
    EXPECT_EQ(combo->Items()->IndexOf("THREE"), 2);
}

// SimulateClick clicks the middle of the control, so it toggles the box once and fires OnClick
// once.
TEST_F(PropertiesTest, SimulateClickClicksTheControl)
{
    auto *check = add<TCheckBox>("chk");
    check->SetBounds(8, 8, 16, 17);  // the middle is on the box
    int clicks = 0;
    check->setEventHandler(u"OnClick", Event([&](QObject *, EventArgs &) { ++clicks; }));
    show();
    SimulateClick(check);
    EXPECT_TRUE(check->Checked());
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace ravlinc::test
