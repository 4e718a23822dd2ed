// ravlinc-gallery run as a developer would: without a display, writing its screenshot and dump.
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What one gallery run left behind: its exit code and the text of both output streams.
struct GalleryRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the gallery with no display named at all: it has to go offscreen by itself.
GalleryRun runGallery(const QStringList &arguments)
{
    // Starts from the current environment and removes every display setting, so no display the
    // test machine has can be used.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(RAVLINC_BIN_DIR "/ravlinc-gallery"), arguments);
    // The wait is checked non-fatally, so the values are still read and returned after a timeout.
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(u' ').toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A rectangle in pixels read from the dump; coordinates missing from it read as 0.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }  // first pixel after the box
    // Likewise bottom is top plus height, the first row below the box: a 24-high edit at top 4 has
    // bottom 28.
    int bottom() const { return top + height; }
};

// A dumped component and the components it owns, found by name at any depth.
class Dumped {
public:
    explicit Dumped(QJsonObject json) : m_json(std::move(json)) {}

    // Searches depth first in document order. Each child's name is compared before its subtree is
    // searched, so when names repeat the first match in that order wins. The component itself is
    // never matched, only those below it. When nothing is found, the result wraps an empty object.
    Dumped find(const QString &name) const
    {
        for (const QJsonValue &child : m_json.value(QStringLiteral("components")).toArray()) {
            const QJsonObject object = child.toObject();
            if (object.value(QStringLiteral("name")).toString() == name)
                return Dumped(object);
            if (const Dumped deeper = Dumped(object).find(name); deeper.exists())
                return deeper;
        }
        return Dumped({});
    }
    // An empty object means not found, so a dumped component with no keys would also read as
    // absent.
    bool exists() const { return !m_json.isEmpty(); }
    // A missing or non-string key reads as an empty string, and flag reads a missing key as false.
    QString text(const char *key) const { return m_json.value(QLatin1String(key)).toString(); }
    bool flag(const char *key) const { return m_json.value(QLatin1String(key)).toBool(); }
    // Looks inside the properties object; its values are compared as strings such as True or
    // False.
    QString property(const char *name) const
    {
        return m_json.value(QStringLiteral("properties")).toObject().value(QLatin1String(name)).toString();
    }
    Box box() const
    {
        // Missing coordinates read as 0, so the box of a component that was not found is all
        // zeros.
        const auto at = [this](const char *key) { return m_json.value(QLatin1String(key)).toInt(); };
        return {at("left"), at("top"), at("width"), at("height")};
    }

private:
    QJsonObject m_json;
};

// Runs the gallery once for the whole suite and shares its screenshot and parsed dump through
// static members; each test only reads them.
class GalleryOutput : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The temporary folder holds both output files until TearDownTestSuite deletes it.
        directory = new QTemporaryDir;
        const QString png = directory->filePath(QStringLiteral("gallery.png"));
        const QString json = directory->filePath(QStringLiteral("gallery.json"));
        run = new GalleryRun(runGallery({QStringLiteral("--screenshot"), png, QStringLiteral("--dump"), json}));
        QFile file(json);
        // If the dump cannot be opened, window stays null and every test fails in SetUp instead of
        // dereferencing it.
        if (file.open(QIODevice::ReadOnly))
            window = new Dumped(QJsonDocument::fromJson(file.readAll()).object());
    }
    static void TearDownTestSuite()
    {
        // Deleting the folder removes the screenshot and the dump; each pointer is reset to null
        // after its object is deleted.
        delete window;
        delete run;
        delete directory;
        window = nullptr;
        run = nullptr;
        directory = nullptr;
    }
    // A failed ASSERT here skips the test body, so the tests below use run and window without
    // checking them. Any line on standard error carrying the program's name counts as a failure,
    // even with exit 0.
    void SetUp() override
    {
        ASSERT_EQ(run->exitCode, 0) << run->err.toStdString();
        EXPECT_FALSE(run->err.contains(QLatin1String("ravlinc-gallery:"))) << run->err.toStdString();
        ASSERT_TRUE(window && window->exists());
    }

    // panel finds a component anywhere below the window; child returns the box of a component
    // found under the given panel, all zeros if it is absent.
    static Dumped panel(const QString &name) { return window->find(name); }
    static Box child(const Dumped &panel, const char *name) { return panel.find(QLatin1String(name)).box(); }

    static inline QTemporaryDir *directory = nullptr;
    static inline GalleryRun *run = nullptr;
    static inline Dumped *window = nullptr;
};

TEST_F(GalleryOutput, ScreenshotIsAPngOfTheWholeWindow)
{
    QImage image;
    ASSERT_TRUE(image.load(directory->filePath(QStringLiteral("gallery.png")), "PNG"));
    const Box frame = window->box();
    // The screenshot has exactly the window's dumped size, and that size is at least 800 by 500.
    EXPECT_EQ(image.size(), QSize(frame.width, frame.height));
    EXPECT_GE(image.width(), 800);
    EXPECT_GE(image.height(), 500);
}

TEST_F(GalleryOutput, DumpListsEveryControlClassWithItsOwner)
{
    const struct {
        const char *name;
        const char *className;
        const char *owner;
    } expected[] = {
        {"spRange", "TSelectPanel", "frmGallery"},       {"cbGrayed", "TBitCheckBox", "frmGallery"},
        {"cbMirel", "TMirelCheckBox", "frmGallery"},     {"rbDay", "TXqRadioButton", "frmGallery"},
        {"rgCycle", "TXqRadioGroup", "frmGallery"},      {"seHours", "TXqSpinEdit", "frmGallery"},
        {"pcPages", "TExtPageControl", "frmGallery"},    {"btnSupplier", "TF2Button", "frmGallery"},
        {"btnGlyph47", "TGSpeedButton", "frmGallery"},   {"lblTop", "TDBLabel", "frmGallery"},
        {"xqLookup", "TXqBtnDBEdit", "frmGallery"},      {"edBegin", "TMirelMaskEdit", "spRange"},
        {"ListBox", "TMirelListView", "spRange"},        {"cbType", "TMirelCheckBox", "spRange"},
        {"btnBegin", "TF2Button", "spRange"},            {"btnClear", "TGSpeedButton", "spRange"},
    };
    // Each listed name must be found with its dumped class and its owner's name; the last five sit
    // inside spRange, and the rest are owned by the form.
    for (const auto &e : expected) {
        const Dumped found = window->find(QLatin1String(e.name));
        ASSERT_TRUE(found.exists()) << e.name;
        EXPECT_EQ(found.text("class"), QLatin1String(e.className)) << e.name;
        EXPECT_EQ(found.text("owner"), QLatin1String(e.owner)) << e.name;
    }
}

TEST_F(GalleryOutput, StatesShownAreTheOnesAsked)
{
    EXPECT_EQ(window->find(QStringLiteral("cbClear")).property("State"), "cbUnchecked");
    EXPECT_EQ(window->find(QStringLiteral("cbTicked")).property("State"), "cbChecked");
    EXPECT_EQ(window->find(QStringLiteral("cbGrayed")).property("State"), "cbGrayed");
    // enabled and visible are read with flag, where a missing key counts as false.
    EXPECT_FALSE(window->find(QStringLiteral("cbDisabled")).flag("enabled"));
    EXPECT_EQ(window->find(QStringLiteral("tsHidden")).property("TabVisible"), "False");
    EXPECT_EQ(panel(QStringLiteral("spDiscrete")).property("Style"), "sp_Discrete");
    EXPECT_EQ(panel(QStringLiteral("spChoiceList")).property("UserChoice"), "False");
    // With UserChoice False, spChoiceList hides its range panel while spChoiceRange shows it;
    // without a lookup, the begin button is hidden.
    EXPECT_FALSE(panel(QStringLiteral("spChoiceList")).find(QStringLiteral("pnlRange")).flag("visible"));
    EXPECT_TRUE(panel(QStringLiteral("spChoiceRange")).find(QStringLiteral("pnlRange")).flag("visible"));
    EXPECT_FALSE(panel(QStringLiteral("spRangeNoLookup")).find(QStringLiteral("btnBegin")).flag("visible"));
}

TEST_F(GalleryOutput, HorizontalRangeFollowsThePixelRules)
{
    for (const char *name : {"spRange", "spRangeNoLookup"}) {
        const Dumped sp = panel(QLatin1String(name));
        // Lookup buttons take part in the layout only when CanOpenWin is True, which moves the end
        // label and changes the fixed width.
        const bool buttons = sp.property("CanOpenWin") == "True";
        const Box area = child(sp, "pnlRange"), beginLabel = child(sp, "lbBegin"), begin = child(sp, "edBegin");
        const Box beginButton = child(sp, "btnBegin"), endLabel = child(sp, "lbFinal"), end = child(sp, "edFinal");
        const Box endButton = child(sp, "btnFinal");
        SCOPED_TRACE(name);
        // Both panels are 353 by 45, and the range area is inset 2 pixels at the left, right and
        // bottom.
        EXPECT_EQ(sp.box().width, 353);
        EXPECT_EQ(sp.box().height, 45);
        EXPECT_EQ(area.left, 2);
        EXPECT_EQ(area.right(), sp.box().width - 2);
        EXPECT_EQ(area.bottom(), sp.box().height - 2);
        EXPECT_EQ(beginLabel.left, 2);
        // From left to right: the label, 1 pixel, the begin edit, 2 pixels, a 23-pixel button, 2
        // pixels, the end label, 2 pixels, the end edit, 2 pixels, the end button.
        EXPECT_EQ(begin.left, beginLabel.right() + 1);
        EXPECT_EQ(begin.height, 24);
        EXPECT_EQ(beginButton.left, begin.right() + 2);
        EXPECT_EQ(beginButton.width, 23);
        // Without buttons, the end label starts 4 pixels after the begin edit instead.
        EXPECT_EQ(endLabel.left, buttons ? beginButton.right() + 2 : begin.right() + 4);
        EXPECT_EQ(end.left, endLabel.right() + 2);
        EXPECT_EQ(endButton.left, end.right() + 2);
        // The fixed width is two 23-pixel buttons plus 8 pixels of gaps, or 4 without buttons.
        // Example: an area 349 wide with labels of 30 and 20 and with buttons gives (349 - 2 - 30
        // - 20 - 54) / 2 = 121, the odd pixel dropped by integer division.
        const int fixed = buttons ? 2 * 23 + 8 : 4;
        EXPECT_EQ(begin.width, (area.width - 2 - beginLabel.width - endLabel.width - fixed) / 2);
        EXPECT_EQ(end.width, begin.width);
    }
}

TEST_F(GalleryOutput, VerticalRangeAndUserChoiceFollowThePixelRules)
{
    for (const char *name : {"spVertical", "spChoiceRange"}) {
        const Dumped sp = panel(QLatin1String(name));
        const Box area = child(sp, "pnlRange"), beginLabel = child(sp, "lbBegin"), begin = child(sp, "edBegin");
        const Box end = child(sp, "edFinal"), beginButton = child(sp, "btnBegin");
        SCOPED_TRACE(name);
        // The two 24-pixel edits split the height into three equal gaps: an area 60 high gives a
        // gap of 4, the begin edit at 4 and the end edit at 2 × 4 + 24 = 32.
        const int gap = (area.height - 2 * 24) / 3;
        EXPECT_EQ(begin.top, gap);
        EXPECT_EQ(end.top, 2 * gap + 24);
        EXPECT_EQ(begin.left, 2 + beginLabel.width + 2);
        EXPECT_EQ(end.left, begin.left);
        // The edit width leaves room for 2 pixels at the left, the label, one 23-pixel button and
        // 4 pixels of gaps; the button sits 1 pixel after the edit.
        EXPECT_EQ(begin.width, area.width - 2 - beginLabel.width - 23 - 4);
        EXPECT_EQ(beginButton.left, begin.right() + 1);
    }
    const Dumped choice = panel(QStringLiteral("spChoiceRange"));
    const Box box = child(choice, "cbType"), area = child(choice, "pnlRange");
    // In the user-choice panel the check box starts 16 pixels in, and the range area starts at its
    // bottom edge.
    EXPECT_EQ(box.left, 16);
    EXPECT_EQ(area.top, box.bottom());  // two pixels below the check box's text, which is its height less 2
}

TEST_F(GalleryOutput, ListLayoutAndDuplicateCheck)
{
    const Dumped sp = panel(QStringLiteral("spDiscrete"));
    const Box area = child(sp, "pnlList"), list = child(sp, "ListBox"), lookup = child(sp, "btnList");
    const Box erase = child(sp, "btnDelete"), clear = child(sp, "btnClear");
    // The list fills the panel's height and leaves 26 pixels on the right: 23 for the button
    // column and 3 of gap. The lookup, delete and clear buttons stack below one another with no
    // gap.
    EXPECT_EQ(list.left, 0);
    EXPECT_EQ(list.height, area.height);
    EXPECT_EQ(list.width, area.width - 23 - 3);
    EXPECT_EQ(lookup.left, list.right() + 2);
    EXPECT_EQ(erase.top, lookup.bottom());
    EXPECT_EQ(clear.top, erase.bottom());
    EXPECT_EQ(sp.property("CheckDuplicate"), "cd_CaseInsensitive");
}

TEST_F(GalleryOutput, AttachedLabelsSitOnAllFourSides)
{
    // Looks up any named component below the window and returns its box, all zeros if it is
    // absent.
    const auto label = [](const char *name) { return window->find(QLatin1String(name)).box(); };
    const Box top = label("lblTop"), left = label("lblLeft"), right = label("lblRight"), bottom = label("lblBottom");
    const Box edTop = label("edTop"), edLeft = label("edLeft"), edRight = label("edRight"), edBottom = label("edBottom");
    // Each attached label keeps 4 pixels from its edit on the side it is attached to.
    EXPECT_EQ(top.bottom() + 4, edTop.top);
    EXPECT_EQ(left.right() + 4, edLeft.left);
    EXPECT_EQ(right.left, edRight.right() + 4);
    EXPECT_EQ(bottom.top, edBottom.bottom() + 4);
    const Box lookup = label("btnSupplier"), edit = label("edSupplier");
    // The lookup button is square, as wide as the edit is high, and sits 2 pixels right of the
    // edit.
    EXPECT_EQ(lookup.left, edit.right() + 2);
    EXPECT_EQ(lookup.width, edit.height);
}

TEST(GalleryProgram, HelpNamesItsOptions)
{
    // Help goes to standard output with exit 0, and each option must be named there.
    const GalleryRun run = runGallery({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    for (const char *option : {"--screenshot", "--dump", "--edition"})
        EXPECT_TRUE(run.out.contains(QLatin1String(option))) << option;
}

TEST(GalleryProgram, EditionDecidesWhichControlClassesExist)
{
    QTemporaryDir directory;
    const QString json = directory.filePath(QStringLiteral("72.json"));
    // Only --dump is given, so this run writes no screenshot.
    const GalleryRun run = runGallery({QStringLiteral("--edition"), QStringLiteral("7.2"), QStringLiteral("--dump"), json});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Dumped window(QJsonDocument::fromJson(file.readAll()).object());
    // Edition 7.2 has the TXQCheckBox class and leaves out the label and lookup-edit samples that
    // the default run dumps.
    EXPECT_EQ(window.find(QStringLiteral("xqcChecked")).text("class"), "TXQCheckBox");
    EXPECT_FALSE(window.find(QStringLiteral("lblTop")).exists());
    EXPECT_FALSE(window.find(QStringLiteral("xqLookup")).exists());
}

TEST(GalleryProgram, UnwritableOutputFailsWithAMessage)
{
    // A path in a missing folder cannot be written; this gives exit 1 with the path in the
    // message, not the usage-error exit 2.
    const GalleryRun run = runGallery({QStringLiteral("--dump"), QStringLiteral("/nonexistent/dir/out.json")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QLatin1String("/nonexistent/dir/out.json"))) << run.err.toStdString();
}

} // namespace
