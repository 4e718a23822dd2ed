/*
 * Tests the shell form: its resource defaults and built-in controllers, the order in which
 * language files for the class and its bases are applied, and the input-method and font changes
 * made at creation. It also covers one-time conversion of texts when the interface and system code
 * pages differ, message lookup, and the disabled images added to single-image button glyphs. Most
 * tests use the ShellInstallation fixture, which sets both code pages to 936 before each test and
 * lets the test write language files; the glyph helper tests need no installation.
 */
#include "XQFormShell.h"

#include "i18n/LangXqController.h"
#include "i18n/XQFormGlyph.h"
#include "tests/common/EditionScope.h"


#include <gtest/gtest.h>

using namespace ravlinc;
using namespace ravlinc::test;

namespace {

class XQFormTest : public ShellInstallation {};

// Returns an RGB32 image filled with one colour, used as the base for glyph pictures.
QImage solid(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST_F(XQFormTest, TheFormResourceGivesTheShellItsDefaultsAndComponents)
{
    // A bare TXQForm shows the values its form resource supplies.
    const auto form = window<TXQForm>();
    EXPECT_EQ(form->Caption(), QStringLiteral("XQForm"));
    EXPECT_EQ(form->ClientWidth(), 400);
    EXPECT_EQ(form->ClientHeight(), 191);
    EXPECT_EQ(form->Position(), poScreenCenter);
    EXPECT_TRUE(form->KeyPreview());
    EXPECT_FALSE(form->Scaled());
    EXPECT_EQ(form->Font()->Name(), QStringLiteral("宋体"));
    EXPECT_EQ(form->Font()->Height(), -13);
    ASSERT_TRUE(form->XqConverter());
    ASSERT_TRUE(form->LangController());
    EXPECT_FALSE(form->LangController()->Active());
    EXPECT_EQ(form->XqConverter()->DesignType(), dtClient);
    // Converted stays false until ConvertUI runs.
    EXPECT_FALSE(form->Converted());
}

TEST_F(XQFormTest, LanguageFilesApplyBaseMostFirstAndTheOwnClassWins)
{
    // One file per class up the chain. The child's Caption wins, the Hint the child leaves out
    // comes from TfrmShellBase, and the window Hint comes only from the TXQForm file, so files are
    // applied from TXQForm downward and each later file overwrites the one before.
    writeLanguage("CHS", "TXQForm", QStringLiteral("<TXQForm Hint='shell'><lblTitle Caption='shell' Hint='shell'/></TXQForm>"));
    writeLanguage("CHS", "TfrmShellBase", QStringLiteral("<TfrmShellBase><lblTitle Caption='base' Hint='base'/></TfrmShellBase>"));
    writeLanguage("CHS", "TfrmShellChild", QStringLiteral("<TfrmShellChild><lblTitle Caption='child'/></TfrmShellChild>"));
    const auto child = window<TfrmShellChild>();
    // Showing the window is what makes it load its language files.
    child->Show();
    EXPECT_EQ(child->label->Caption(), QStringLiteral("child"));
    EXPECT_EQ(child->label->Hint(), QStringLiteral("base"));
    EXPECT_EQ(child->Hint(), QStringLiteral("shell"));

    const auto base = window<TfrmShellBase>();
    base->LoadOwnLanguage(base.get(), true);  // not the shell's own file
    EXPECT_EQ(base->label->Caption(), QStringLiteral("base"));
    // The window Hint stays empty because only the class's own file was read, while lblTitle still
    // gets "base".
    EXPECT_EQ(base->Hint(), QString());
}

TEST_F(XQFormTest, MissingAndBrokenLanguageFilesLeaveTheDesignedTexts)
{
    writeLanguage("CHS", "TfrmShellBase", QStringLiteral("<TfrmShellBase><lblTitle Caption='base'/></TfrmShellBase>"));
    // The child file leaves lblTitle unclosed and cannot be parsed, so it is skipped and the
    // caption from the base file stays.
    writeLanguage("CHS", "TfrmShellChild", QStringLiteral("<TfrmShellChild><lblTitle Caption='child'></TfrmShellChild>"));
    const auto child = window<TfrmShellChild>();
    child->Show();
    EXPECT_EQ(child->label->Caption(), QStringLiteral("base"));

    const auto base = window<TfrmShellBase>();  // no TXQForm file, own file present
    base->Show();
    EXPECT_EQ(base->label->Caption(), QStringLiteral("base"));
}

TEST_F(XQFormTest, CreationClearsInputMethodsAndGivesEnglishSystemsTahoma)
{
    // With system code page 936, input-method names are cleared for every interface code page, and
    // only 437 switches the label font to Tahoma with charset 134.
    for (const char *uiCodePage : {"936", "950", "437"}) {
        // The ini is rewritten on each pass, so each new window sees that pass's interface code
        // page.
        useCodePages("936", uiCodePage);
        const auto form = window<TfrmShellBase>();
        const bool english = QLatin1String(uiCodePage) == QLatin1String("437");
        EXPECT_EQ(form->combo->ImeName(), QString()) << uiCodePage;
        EXPECT_EQ(form->label->Font()->Name() == QStringLiteral("Tahoma"), english) << uiCodePage;
        EXPECT_EQ(form->label->Font()->Charset() == 134, english) << uiCodePage;
    }
}

TEST_F(XQFormTest, ConvertsTheWindowsTextsOnce)
{
    // System 936 with interface 950 makes ConvertUI turn simplified texts into traditional ones.
    useCodePages("936", "950");
    const auto form = window<TfrmShellBase>();
    form->ConvertUI();
    EXPECT_TRUE(form->Converted());
    EXPECT_EQ(form->label->Caption(), QStringLiteral("報表開啟"));
    form->label->SetCaption(QStringLiteral("报表"));
    // A second ConvertUI leaves the newly set simplified caption alone, because the form is
    // already marked converted.
    form->ConvertUI();
    EXPECT_EQ(form->label->Caption(), QStringLiteral("报表"));
    EXPECT_EQ(form->GetUICodePage(), QStringLiteral("950"));
    EXPECT_EQ(form->GetSysCodePage(), QStringLiteral("936"));
    EXPECT_EQ(form->GetUIConvertMode(), 2);
}

TEST_F(XQFormTest, GetLangTextFindsTheKeyOrConvertsTheDefault)
{
    useCodePages("936", "950");
    // The file goes in CHT because, as this test expects, interface 950 selects that folder.
    writeLanguage("CHT", "TfrmBaseGene", QStringLiteral("<TfrmBaseGene><sOption Msg='選擇條件'/></TfrmBaseGene>"));
    const auto form = window<TXQForm>();
    QString text;
    // A key that is found gives its text as written; when the key is absent, the default is
    // converted to traditional only if the fourth argument is true.
    form->GetLangText(QStringLiteral("TfrmBaseGene"), QStringLiteral("sOption"), text, true, QStringLiteral("选择条件文字"));
    EXPECT_EQ(text, QStringLiteral("選擇條件"));
    form->GetLangText(QStringLiteral("TfrmBaseGene"), QStringLiteral("sAbsent"), text, true, QStringLiteral("报表开启"));
    EXPECT_EQ(text, QStringLiteral("報表開啟"));
    form->GetLangText(QStringLiteral("TfrmBaseGene"), QStringLiteral("sAbsent"), text, false, QStringLiteral("报表开启"));
    EXPECT_EQ(text, QStringLiteral("报表开启"));
}

TEST(XQFormGlyph, ShapeKeepsDarkPixelsAndTheLightOutline)
{
    // A pixel is in the shape when it is dark, or when it is light and next to a transparent
    // pixel. The sums given show that 384 counts as light and 300 as dark. Bits run row by row, at
    // y * width + x.
    const QRgb t = qRgb(255, 0, 255);
    const QRgb light = qRgb(200, 200, 200);  // sum 600
    const QRgb dark = qRgb(100, 100, 100);   // sum 300
    const QRgb edge = qRgb(128, 128, 128);   // sum 384: light
    // Row 0: light inside the border but not next to transparent; rows 1-3 a block with a hole.
    QImage image = solid(5, 4, light);
    image.setPixel(4, 3, t);   // transparent corner
    image.setPixel(2, 2, dark);
    image.setPixel(3, 3, edge);  // light, next to the transparent corner
    image.setPixel(3, 2, edge);  // light, no transparent neighbour
    const QBitArray shape = XQFormGlyph::shape(image, t);
    const auto at = [&](int x, int y) { return shape.testBit(y * 5 + x); };
    EXPECT_TRUE(at(2, 2));   // dark
    EXPECT_TRUE(at(3, 3));   // light on the outline
    EXPECT_TRUE(at(4, 2));   // light above the transparent corner
    EXPECT_FALSE(at(3, 2));  // light inside
    EXPECT_FALSE(at(0, 0));  // light at the border: the missing neighbours are the pixel itself
    EXPECT_FALSE(at(4, 3));  // transparent
}

TEST(XQFormGlyph, TheDisabledImageIsTheShapeInShadowOverHighlightOnTheFace)
{
    const QRgb t = qRgb(0, 255, 0);
    QImage image = solid(4, 4, t);
    image.setPixel(1, 1, qRgb(0, 0, 0));
    // Shape pixels are painted in the shadow colour, the same shape shifted one pixel right and
    // down is painted in the highlight colour, and every other pixel is the button face colour.
    const QImage disabled = XQFormGlyph::disabledImage(image, t);
    const QRgb face = colors::toQColor(colors::clBtnFace).rgb();
    const QRgb shadow = colors::toQColor(colors::clBtnShadow).rgb();
    const QRgb highlight = colors::toQColor(colors::clBtnHighlight).rgb();
    EXPECT_EQ(disabled.pixel(1, 1), shadow);
    EXPECT_EQ(disabled.pixel(2, 2), highlight);
    EXPECT_EQ(disabled.pixel(0, 0), face);
    EXPECT_EQ(disabled.pixel(3, 3), face);

    // A black transparent colour: only the shape is painted, not the whole black background.
    QImage onBlack = solid(3, 3, qRgb(0, 0, 0));
    onBlack.setPixel(1, 1, qRgb(50, 50, 50));
    // (50,50,50) is dark, so that single pixel turns to shadow while the black around it becomes
    // face.
    const QImage fromBlack = XQFormGlyph::disabledImage(onBlack, qRgb(0, 0, 0));
    EXPECT_EQ(fromBlack.pixel(1, 1), shadow);
    EXPECT_EQ(fromBlack.pixel(0, 0), face);
}

TEST(XQFormGlyph, AGlyphWidenedAgainIsWidenedForItsOwnPictureAndTransparentColour)
{
    QImage picture = solid(4, 4, qRgb(0, 255, 0));
    picture.setPixel(1, 1, qRgb(0, 0, 0));
    // Widening puts the disabled image to the right of the picture, doubling the width, so pixel
    // (4+1,1) is the disabled copy of (1,1).
    const auto widened = [](const QImage &image, TColor transparent) {
        TBitmap glyph;
        glyph.setImage(image);
        glyph.SetTransparentColor(transparent);
        XQFormGlyph::widen(glyph);
        return glyph.image();
    };
    const QImage first = widened(picture, colors::clLime);
    // Two widenings of the same input give the same image; the result depends on the picture and
    // the transparent colour, not on any earlier call.
    EXPECT_EQ(widened(picture, colors::clLime), first);
    EXPECT_EQ(first.pixel(4 + 1, 1), colors::toQColor(colors::clBtnShadow).rgb());
    // With black transparent the dot is background: another disabled image.
    const QImage onBlack = widened(picture, colors::clBlack);
    EXPECT_NE(onBlack, first);
    // With black as the transparent colour, the right half equals disabledImage computed directly
    // with black.
    EXPECT_EQ(onBlack.copy(4, 0, 4, 4), XQFormGlyph::disabledImage(picture.convertToFormat(QImage::Format_RGB32), qRgb(0, 0, 0)));
    picture.setPixel(2, 2, qRgb(0, 0, 0));
    // Once a second dark pixel is added, its copy at (4+2,2) is shadow, which shows the new
    // picture was used.
    EXPECT_EQ(widened(picture, colors::clLime).pixel(4 + 2, 2), colors::toQColor(colors::clBtnShadow).rgb());
}

TEST_F(XQFormTest, OneImageGlyphsGetADisabledImageOthersAreLeftAlone)
{
    const auto form = window<TfrmShellBase>();
    EXPECT_EQ(form->button->NumGlyphs(), 1);  // an empty glyph is skipped
    EXPECT_TRUE(form->button->Glyph()->Empty());

    // Buttons owned by the form are picked up when FormCreate runs again.
    TBitBtn one(form.get()), two(form.get());
    QImage picture = solid(16, 16, qRgb(255, 0, 255));
    picture.setPixel(5, 5, qRgb(0, 0, 0));
    one.Glyph()->setImage(picture);
    two.Glyph()->setImage(solid(32, 16, qRgb(255, 0, 255)));
    two.SetNumGlyphs(2);
    form->FormCreate(form.get());
    // The 16x16 single-image glyph becomes two images, 32 wide, with the original on the left.
    EXPECT_EQ(one.NumGlyphs(), 2);
    ASSERT_EQ(one.Glyph()->Width(), 32);
    // The left half is converted to RGB32 so that it can be compared with the RGB32 source.
    EXPECT_EQ(one.Glyph()->image().copy(0, 0, 16, 16).convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(one.Glyph()->image().pixel(16 + 5, 5), colors::toQColor(colors::clBtnShadow).rgb());
    // A glyph that already holds two images keeps its 32-pixel width.
    EXPECT_EQ(two.NumGlyphs(), 2);
    EXPECT_EQ(two.Glyph()->Width(), 32);
}

TEST_F(XQFormTest, TheEarlierEditionsMakeNoDisabledImages)
{
    // Under editions v70 and v72, FormCreate leaves a one-image glyph at one image and 16 pixels
    // wide.
    for (const Edition *older : {&Edition::v70(), &Edition::v72()}) {
        const ravlinc::test::EditionScope scope(*older);
        const auto form = window<TfrmShellBase>();
        TBitBtn button(form.get());
        button.Glyph()->setImage(solid(16, 16, qRgb(0, 0, 0)));
        form->FormCreate(form.get());
        EXPECT_EQ(button.NumGlyphs(), 1) << older->name.toStdString();
        EXPECT_EQ(button.Glyph()->Width(), 16) << older->name.toStdString();
    }
}
