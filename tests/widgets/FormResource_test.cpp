// Form resources: parsing, lenient reading with line numbers, and building a window from one.
#include "ShownForm.h"

#include "platform/forms/FormDump.h"
#include "platform/forms/FormReader.h"
#include "platform/forms/FormResourceCache.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Panel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

namespace ravlinc::test {
namespace {

// Each call to either handler is logged in calls, so the tests can see which handlers the resource
// bound and ran.
class TfrmSample : public TForm {
    RAVLINC_CLASS
public:
    using TForm::TForm;
    void btnOkClick(QObject *sender) { calls << QStringLiteral("click ") + sender->objectName(); }
    void FormCreate(QObject *) { calls << QStringLiteral("create"); }
    QStringList calls;
};

// The published methods are registered here by name. The resource's "OnClick = btnOkClick" and
// "OnCreate = FormCreate" are resolved against these entries.
const ClassInfo &TfrmSample::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TfrmSample"), &TForm::staticClassInfo(), {},
                                {publish(QStringLiteral("btnOkClick"), &TfrmSample::btnOkClick),
                                 publish(QStringLiteral("FormCreate"), &TfrmSample::FormCreate)});
    return info;
}

// Records isLoading at two moments: inside its constructor and inside its own OnCreate handler.
class TfrmBuilt : public TForm {
    RAVLINC_CLASS
public:
    explicit TfrmBuilt(TComponent *owner) : TForm(owner)
    {
        loadingInConstructor = isLoading();
        setEventHandler(u"OnCreate", Event([this](QObject *, EventArgs &) { loadingAtCreate = isLoading(); }));
    }
    bool loadingInConstructor = false;
    // Starts as true, so the check that it is false fails unless OnCreate actually ran and saw
    // loading already over.
    bool loadingAtCreate = true;
};

const ClassInfo &TfrmBuilt::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TfrmBuilt"), &TForm::staticClassInfo());
    return info;
}

// TForm::create keeps the form loading through construction and ends loading before OnCreate
// fires. A form made with plain new is never loading.
TEST(FormCreate, ConstructionRunsLoadingAndOnCreateRunsAfterIt)
{
    TfrmBuilt *built = TForm::create<TfrmBuilt>(nullptr);
    EXPECT_TRUE(built->loadingInConstructor);
    EXPECT_FALSE(built->loadingAtCreate);
    EXPECT_FALSE(built->isLoading());
    auto *plain = new TForm;
    EXPECT_FALSE(plain->isLoading());
    plain->Free();
    built->Free();
}

// The first line is a '#' comment. In the caption, "#8212" placed between two quoted parts adds
// the character with code 8212 between them. In Items a doubled quote stands for one quote. btnOk
// is nested inside Panel1, and the Color value stays in '$' notation.
const char *const sample = R"(# the sample window
object frmSample: TfrmSample
  Caption = 'Sample '#8212' window'
  BorderIcons = [biSystemMenu, biMaximize]
  ClientWidth = 300
  Font.Height = -13
  KeyPreview = True
  Scaled = False
  ShowHint = True
  OnCreate = FormCreate
  object Panel1: TPanel
    Align = alBottom
    Height = 41
    object btnOk: TButton
      Left = 8
      Top = 8
      Caption = '确定'
      Default = True
      ModalResult = 1
      OnClick = btnOkClick
    end
  end
  object cboKind: TComboBox
    Style = csDropDownList
    Items = ('one', 'it''s two')
    ItemIndex = 1
  end
  object lblKind: TLabel
    Caption = 'Kind'
    FocusControl = cboKind
    Color = $00AFFFFF
  end
end
)";

// Properties keep their written order, so properties[0] of the window is Caption and properties[1]
// of cboKind is Items. The window's three children are Panel1, cboKind and lblKind, with btnOk
// under Panel1.
TEST(FormResourceParse, ObjectsNestAndValuesDecode)
{
    const FormResource resource = FormResource::parse(QString::fromUtf8(sample));
    EXPECT_TRUE(resource.problems.isEmpty());
    ASSERT_EQ(resource.objects.size(), 1);
    const ResourceObject &window = resource.objects[0];
    EXPECT_EQ(window.className, "TfrmSample");
    EXPECT_EQ(window.properties[0].value.text, QString("Sample ") + QChar(8212) + " window");
    ASSERT_EQ(window.children.size(), 3);
    EXPECT_EQ(window.children[0].children[0].name, "btnOk");
    EXPECT_EQ(window.children[1].properties[1].value.items, QStringList({"one", "it's two"}));
}

TEST(FormResourceParse, BadLinesAreSkippedAndReportedWithTheirNumbers)
{
    const FormResource resource = FormResource::parse(QStringLiteral("object f: TForm\n"
                                                                     "  Caption = 'unterminated\n"
                                                                     "  what is this\n"
                                                                     "  Left = 10\n"
                                                                     "end\n"
                                                                     "end\n"
                                                                     "Top = 3\n"
                                                                     "object g: TForm\n"));
    QVector<int> lines;
    for (const ResourceProblem &p : resource.problems)
        lines << p.line;
    EXPECT_EQ(lines, QVector<int>({2, 3, 6, 7, 8}));
    ASSERT_EQ(resource.objects.size(), 2);
    // Only "Left = 10" survives in f, because the unterminated caption line was dropped.
    EXPECT_EQ(resource.objects[0].properties.size(), 1);
}

// Each test gets a fresh TfrmSample built from the sample resource, with whatever apply reported
// kept in problems.
class FormReaderTest : public ShownForm {
protected:
    void SetUp() override
    {
        ShownForm::SetUp();
        sampleForm = new TfrmSample;
        // apply builds components onto a form that already exists and returns the problems it met.
        problems = FormReader::apply(FormResource::parse(QString::fromUtf8(sample)), *sampleForm);
    }
    void TearDown() override
    {
        delete sampleForm;
        ShownForm::TearDown();
    }
    TfrmSample *sampleForm = nullptr;
    QVector<ResourceProblem> problems;
};

// components() lists the owned components in resource order, depth first, so btnOk follows its
// parent Panel1. ItemIndex 1 selects "it's two". BorderIcons becomes a bit mask with one bit per
// set member.
TEST_F(FormReaderTest, ComponentsAreCreatedInResourceOrderWithTheirProperties)
{
    EXPECT_TRUE(problems.isEmpty());
    QStringList order;
    for (TComponent *c : sampleForm->components())
        order << c->Name() + ":" + c->ClassName();
    EXPECT_EQ(order, QStringList({"Panel1:TPanel", "btnOk:TButton", "cboKind:TComboBox", "lblKind:TLabel"}));
    auto *btnOk = sampleForm->component<TButton>(u"btnOk");
    ASSERT_TRUE(btnOk);
    EXPECT_EQ(btnOk->Parent(), sampleForm->component<TPanel>(u"Panel1"));
    EXPECT_EQ(btnOk->Caption(), "确定");
    EXPECT_TRUE(btnOk->Default());
    EXPECT_EQ(sampleForm->component<TComboBox>(u"cboKind")->Text(), "it's two");
    EXPECT_EQ(sampleForm->component<TLabel>(u"lblKind")->FocusControl(), sampleForm->FindComponent(u"cboKind"));
    EXPECT_EQ(sampleForm->Font()->Height(), -13);
    EXPECT_TRUE(sampleForm->KeyPreview());
    EXPECT_EQ(sampleForm->BorderIcons(), (1 << biSystemMenu) | (1 << biMaximize));
    EXPECT_FALSE(sampleForm->Scaled());
}

TEST_F(FormReaderTest, HandlersAreBoundByNameToPublishedMethods)
{
    auto *btnOk = sampleForm->component<TButton>(u"btnOk");
    btnOk->Click();
    EXPECT_EQ(sampleForm->calls, QStringList({"click btnOk"}));
    // Looking up the method with the upper-case name still yields an event equal to the bound one,
    // while code() keeps the name as the resource wrote it.
    EXPECT_TRUE(btnOk->eventHandler(u"OnClick") == sampleForm->MethodAddress(u"BTNOKCLICK"));
    EXPECT_EQ(btnOk->eventHandler(u"OnClick").code(), "btnOkClick");
}

TEST_F(FormReaderTest, InheritedResourceChangesWhatTheAncestorCreated)
{
    const auto more = FormReader::apply(FormResource::parse(QStringLiteral("inherited btnOk: TButton\n"
                                                                           "  Caption = 'OK'\n"
                                                                           "  Bogus = 1\n"
                                                                           "  OnClick = NoSuchHandler\n"
                                                                           "end\n"
                                                                           "inherited frmSample: TfrmSample\n"
                                                                           "  object extra: TNoSuchClass\n"
                                                                           "  end\n"
                                                                           "end\n")),
                                        *sampleForm);
    EXPECT_EQ(sampleForm->component<TButton>(u"btnOk")->Caption(), "OK");
    QVector<int> lines;
    for (const ResourceProblem &p : more)
        lines << p.line;
    EXPECT_EQ(lines, QVector<int>({3, 4, 7}));
}

// The dump lists components in the same order as components(), so index 1 is btnOk. A colour is
// written back in '$' notation and an event as its handler's name.
TEST_F(FormReaderTest, DumpListsEveryComponentWithGeometryAndProperties)
{
    const QJsonObject dump = FormDump::toJson(*sampleForm);
    EXPECT_EQ(dump["name"].toString(), "frmSample");
    EXPECT_EQ(dump["class"].toString(), "TfrmSample");
    const QJsonArray components = dump["components"].toArray();
    ASSERT_EQ(components.size(), 4);
    const QJsonObject btn = components[1].toObject();
    EXPECT_EQ(btn["name"].toString(), "btnOk");
    EXPECT_EQ(btn["parent"].toString(), "Panel1");
    EXPECT_EQ(btn["left"].toInt(), 8);
    EXPECT_EQ(btn["properties"].toObject()["Caption"].toString(), "确定");
    EXPECT_EQ(btn["properties"].toObject()["OnClick"].toString(), "btnOkClick");
    EXPECT_EQ(components[3].toObject()["properties"].toObject()["Color"].toString(), "$00AFFFFF");
}

// Entries are cached by path. The second get returns the same pointer even after the file is gone,
// and a path that never existed gives an empty result.
TEST(FormResourceCacheTest, FilesAreParsedOncePerProcess)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TfrmCached.form");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("object f: TForm\nend\n");
    file.close();
    const auto first = FormResourceCache::get(path);
    ASSERT_TRUE(first);
    // Removing the file shows that the second get does not read from disk again.
    QFile::remove(path);
    EXPECT_EQ(FormResourceCache::get(path), first);
    EXPECT_FALSE(FormResourceCache::get(dir.filePath("missing.form")));
}

} // namespace
} // namespace ravlinc::test
