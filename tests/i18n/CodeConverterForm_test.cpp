/*
 * Tests that converting a window reaches each of its texts once and leaves the rest as it should,
 * by two routes. convertWindow drives the parts directly: it makes a ConversionPass over the form
 * with a test function and setGothic as the font setter, queues the form with QueueFormConversion,
 * and only then runs the pass. The later tests go through TCodeConverter::ConvertForm instead,
 * whose behaviour is chosen by the profile that setup builds from a system code page, an interface
 * code page and an interface mode. The test functions shifted and swappedAB make each conversion
 * show in the text.
 */
#include "CodeConverterWindow.h"

#include "i18n/CodeConverter.h"
#include "i18n/ConversionPass.h"
#include "i18n/FormConversion.h"
#include "i18n/ScreenFonts.h"
#include "platform/widgets/Font.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace ravlinc;
using ravlinc::test::ConversionWindow;

namespace {

// Moves every lower-case letter one on: converting a text twice shows as a second step.
QString shifted(const QString &text)
{
    QString out = text;
    // The check is c < 'z', so 'z' itself stays rather than becoming the next code point; "abc"
    // becomes "bcd", and a second pass over it would give "cde".
    for (QChar &c : out)
        if (c >= QLatin1Char('a') && c < QLatin1Char('z'))
            c = QChar(c.unicode() + 1);
    return out;
}

void setGothic(TFont &font)
{
    font.SetName(QStringLiteral("Gothic"));
    font.SetCharset(136);
}

// Grids are queued by default; passing false leaves string grid cells out of the pass, and a null
// convert changes fonts only, as FontModesSetFontsAndLeaveTexts shows.
void convertWindow(ConversionWindow &w, ConversionPass::Convert convert, bool includeGrids = true)
{
    ConversionPass pass(w.form, std::move(convert), setGothic);
    QueueFormConversion(pass, includeGrids);
    pass.run();
}

ConverterSetup setup(const QString &sys, const QString &ui, int uiMode)
{
    ConverterSetup s;
    s.profile = {sys, ui, QStringLiteral("936"), uiMode, 0};
    // The translator library is looked for in the build's library directory, so modes that
    // translate can load it.
    s.translatorDirs = {QStringLiteral(RAVLINC_LIB_DIR)};
    return s;
}

} // namespace

// Each text starts as "abc" and must read "bcd", so a text converted twice would show as "cde";
// the memo's empty middle line stays empty, and the grid loop visits (0,0), (1,0), (0,1), (1,1).
TEST(CodeConverterForm, ConvertsEveryTextOfTheWindowExactlyOnce)
{
    ConversionWindow w(QStringLiteral("abc"));
    convertWindow(w, shifted);
    const QString once = QStringLiteral("bcd");
    const QString texts[] = {
        w.form->Hint(), w.label->Caption(), w.label->Hint(),
        w.list->Column(0)->Caption(), w.list->Item(0)->Caption(), w.list->Item(0)->SubItems()->Strings(0),
        w.panel->HintWord(),
        w.ownedSheet->Caption(), w.innerSheet->Caption(),
        w.ownedItem->Caption(), w.innerItem->Caption(), w.nestedItem->Caption(),
    };
    for (const QString &text : texts)
        EXPECT_EQ(text, once);
    const QStringList lists[] = {w.combo->Items()->list(), w.unselected->Items()->list(),
                                 w.panel->BeginWords()->list(), w.panel->FinalWords()->list(),
                                 w.panel->ListBox()->rows().row(0), w.panel->ColumnCaptions()->list()};
    for (const QStringList &list : lists)
        EXPECT_EQ(list, QStringList(list.size(), once));
    EXPECT_EQ(w.memo->Lines()->list(), QStringList({once, QString(), once}));
    for (int cell = 0; cell < 4; ++cell)
        EXPECT_EQ(w.grid->Cells(cell % 2, cell / 2), once);
    EXPECT_EQ(w.form->Caption(), QStringLiteral("abc")) << "the caption is the system's, not the interface's";
}

TEST(CodeConverterForm, ComboBoxesKeepTheirItemAndBecomeOwnerDrawn)
{
    ConversionWindow w(QStringLiteral("abc"));
    convertWindow(w, shifted);
    EXPECT_EQ(w.combo->ItemIndex(), 2);
    EXPECT_EQ(w.unselected->ItemIndex(), 0) << "a box without a selection shows its first item";
    EXPECT_EQ(w.combo->Style(), csOwnerDrawFixed);
    EXPECT_EQ(w.unselected->Style(), csOwnerDrawFixed);
}

// Swaps the letters a and b: converted items then sort the other way round.
QString swappedAB(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = c == QLatin1Char('a') ? QLatin1Char('b') : c == QLatin1Char('b') ? QLatin1Char('a') : c;
    return out;
}

TEST(CodeConverterForm, ComboBoxItemsKeepTheirPlacesUnlessTheBoxIsSorted)
{
    ConversionWindow w(QStringLiteral("abc"));
    w.combo->Items()->setList({QStringLiteral("ab"), QStringLiteral("bb"), QStringLiteral("cb")});
    w.combo->SetItemIndex(1);
    auto *sorted = new TComboBox(w.form);
    sorted->SetParent(w.form);
    sorted->SetSorted(true);
    sorted->Items()->setList({QStringLiteral("bx"), QStringLiteral("ax")});
    sorted->SetItemIndex(1);
    convertWindow(w, swappedAB);
    // The unsorted box's items "ab", "bb", "cb" become "ba", "aa", "ca" in their places, so index
    // 1 now shows "aa".
    EXPECT_EQ(w.combo->Items()->list(), QStringList({QStringLiteral("ba"), QStringLiteral("aa"), QStringLiteral("ca")}));
    EXPECT_EQ(w.combo->ItemIndex(), 1);
    EXPECT_EQ(w.combo->currentText(), QStringLiteral("aa"));
    // "ax", "bx" become "bx", "ax" and are sorted again; the selected place stays.
    EXPECT_EQ(sorted->Items()->list(), QStringList({QStringLiteral("ax"), QStringLiteral("bx")}));
    EXPECT_EQ(sorted->ItemIndex(), 1);
    EXPECT_EQ(sorted->Style(), csOwnerDrawFixed);
}

TEST(CodeConverterForm, FontModesSetFontsAndLeaveTexts)
{
    ConversionWindow w(QStringLiteral("abc"));
    // A null convert function leaves every text, and the box without a selection stays at -1, but
    // setGothic still gives each font the name Gothic and charset 136.
    convertWindow(w, nullptr);
    EXPECT_EQ(w.label->Caption(), QStringLiteral("abc"));
    EXPECT_EQ(w.combo->Items()->list(), QStringList(3, QStringLiteral("abc")));
    EXPECT_EQ(w.combo->ItemIndex(), 2);
    EXPECT_EQ(w.unselected->ItemIndex(), -1) << "only modes that convert texts select an item";
    EXPECT_EQ(w.label->Font()->Charset(), 136);
    EXPECT_EQ(w.label->Font()->Name(), QStringLiteral("Gothic"));
}

TEST(CodeConverterForm, GridCellsOnlyWhenGridsAreIncluded)
{
    ConversionWindow w(QStringLiteral("abc"));
    convertWindow(w, shifted, false);
    EXPECT_EQ(w.grid->Cells(1, 1), QStringLiteral("abc"));
    EXPECT_EQ(w.label->Caption(), QStringLiteral("bcd"));
}

TEST(CodeConverterForm, GbInterfaceOnBig5ShowsTraditionalTextsThroughTheTranslator)
{
    // System 936 with interface 950 in mode 2: texts go through the translator to traditional
    // characters, the form caption stays simplified, and the form and controls get SimSun with
    // charset 136 while the application font is left.
    TCodeConverter converter(nullptr, setup(QStringLiteral("936"), QStringLiteral("950"), 2));
    ConversionWindow w(QStringLiteral("报表开启"));
    const QFont hostFont = QApplication::font();
    converter.ConvertForm(w.form, true);
    EXPECT_EQ(QApplication::font(), hostFont) << "the host's fonts are never changed";
    EXPECT_EQ(PluginScreenFont(ScreenFont::Hint).Charset(), 136);
    EXPECT_EQ(w.label->Caption(), QStringLiteral("報表開啟"));
    EXPECT_EQ(w.combo->Items()->list(), QStringList(3, QStringLiteral("報表開啟")));
    EXPECT_EQ(w.combo->ItemIndex(), 2);
    EXPECT_EQ(w.grid->Cells(0, 1), QStringLiteral("報表開啟"));
    EXPECT_EQ(w.form->Caption(), QStringLiteral("报表开启"));
    for (TControl *control : std::initializer_list<TControl *>{w.form, w.label, w.combo, w.panel}) {
        EXPECT_EQ(control->Font()->Charset(), 136);
        EXPECT_EQ(control->Font()->Name(), QStringLiteral("SimSun"));
    }
}

TEST(CodeConverterForm, GbInterfaceOnABig5SystemConvertsOnlyTheCaption)
{
    // With the code pages the other way round and mode 4, only the form caption is translated; the
    // label keeps its text and gets charset 134.
    TCodeConverter converter(nullptr, setup(QStringLiteral("950"), QStringLiteral("936"), 4));
    ConversionWindow w(QStringLiteral("报表开启"));
    converter.ConvertForm(w.form, true);
    EXPECT_EQ(w.form->Caption(), QStringLiteral("報表開啟"));
    EXPECT_EQ(w.label->Caption(), QStringLiteral("报表开启"));
    EXPECT_EQ(w.combo->Items()->list(), QStringList(3, QStringLiteral("报表开启")));
    EXPECT_EQ(w.label->Font()->Charset(), 134);
}

TEST(CodeConverterForm, ModeZeroLeavesTheWindowAlone)
{
    // Mode 0 with the same code page on both sides: no text, selection, style or font changes.
    TCodeConverter converter(nullptr, setup(QStringLiteral("936"), QStringLiteral("936"), 0));
    ConversionWindow w(QStringLiteral("报表开启"));
    const int charset = w.label->Font()->Charset();
    converter.ConvertForm(w.form, true);
    EXPECT_EQ(w.label->Caption(), QStringLiteral("报表开启"));
    EXPECT_EQ(w.unselected->ItemIndex(), -1);
    EXPECT_EQ(w.combo->Style(), csDropDownList);
    EXPECT_EQ(w.label->Font()->Charset(), charset);
}
