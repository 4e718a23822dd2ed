// Tool bars, their image lists and list views' pictures: pictures named by a picture file, the
// drop-down button's arrow and menu, and what shows on hover.
#include "ShownForm.h"

#include "platform/widgets/Hotkey.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/PopupMenu.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/ToolButton.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QTemporaryDir>

namespace ravlinc::test {
namespace {

// Three 4 x 4 pictures side by side, red, green and blue, with an alpha channel.
QString writeStrip(const QTemporaryDir &dir)
{
    QImage strip(12, 4, QImage::Format_ARGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    // x / 4 picks the colour, so columns 0 to 3 are red, 4 to 7 green and 8 to 11 blue.
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 4; ++y)
            strip.setPixel(x, y, colours[x / 4]);
    // One transparent pixel in the first picture's bottom-left corner, so the tests can see
    // whether the alpha channel survives cutting.
    strip.setPixel(0, 3, qRgba(0, 0, 0, 0));
    const QString path = dir.filePath(QStringLiteral("strip.png"));
    EXPECT_TRUE(strip.save(path));
    return path;
}

QRgb centre(const QPixmap &picture)
{
    // The middle pixel, (2, 2) for a 4 x 4 picture, lies away from the transparent corner.
    return picture.toImage().pixel(picture.width() / 2, picture.height() / 2);
}

TEST(ImageListBitmap, CutsThePictureFileAtTheListsWidthKeepingItsAlpha)
{
    QTemporaryDir dir;
    const QString path = writeStrip(dir);
    TImageList images;
    images.SetWidth(4);
    images.SetHeight(4);
    images.SetBitmap(path);
    EXPECT_EQ(images.Bitmap(), path);
    // The 12 pixel wide file cut at width 4 gives three pictures.
    ASSERT_EQ(images.Count(), 3);
    EXPECT_EQ(centre(images.pixmap(1)), qRgb(0, 255, 0));
    EXPECT_EQ(centre(images.pixmap(2)), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(images.pixmap(0).toImage().pixel(0, 3)), 0);
    EXPECT_EQ(qAlpha(images.pixmap(0).toImage().pixel(1, 1)), 255);
    // At width 6 the same 12 pixels give two pictures.
    images.SetWidth(6);
    EXPECT_EQ(images.Count(), 2) << "a new width cuts the file again";
}

TEST(ImageListBitmap, TheFileIsReadOncePerProcess)
{
    QTemporaryDir dir;
    const QString path = writeStrip(dir);
    TImageList first;
    first.SetWidth(4);
    first.SetBitmap(path);
    // The second list still gets three pictures after the file is gone, so they can only come from
    // the first read.
    ASSERT_TRUE(QFile::remove(path));
    TImageList second;
    second.SetWidth(4);
    second.SetBitmap(path);
    EXPECT_EQ(second.Count(), 3);
}

TEST(ImageListBitmap, AMissingFileLeavesTheListEmpty)
{
    TImageList images;
    // The resource path does not exist; the list stays empty, and asking for an icon past its end
    // gives a null icon.
    images.SetBitmap(QStringLiteral(":/no/such/pictures.png"));
    EXPECT_EQ(images.Count(), 0);
    EXPECT_TRUE(images.icon(0).isNull());
}

TEST(Hotkey, CaptionsLoseTheirHotkeyMarks)
{
    // Caption and expected text: a parenthesised mark goes with the whitespace before it, as "A
    // (&B) (&C)x" becomes "Ax"; && becomes one &; a lone & at the end or before a line break
    // stays.
    const std::pair<const char *, const char *> cases[] = {
        {"保存(&S)", "保存"}, {"&Open", "Open"}, {"Save && close", "Save & close"}, {"ViewIcon", "ViewIcon"},
        {"大型图标 (&G)", "大型图标"}, {"", ""}, {"A (&B) (&C)x", "Ax"}, {"A (&&) (&B)", "A (&)"},
        {"A(&)", "A()"}, {"(&S", "(S"}, {"Tail&", "Tail&"}, {"&&&x", "&x"}, {"a&\nb", "a&\nb"},
        {"鍵 (&\xF0\x9F\x98\x80)", "鍵"}, {"\t(&Q)end", "end"},
    };
    for (const auto &[caption, plain] : cases)
        EXPECT_EQ(Hotkey::stripped(QString::fromUtf8(caption)), QString::fromUtf8(plain)) << caption;
}

class ToolBarTest : public ShownForm {
protected:
    void SetUp() override
    {
        ShownForm::SetUp();
        dir = std::make_unique<QTemporaryDir>();
        images = new TImageList(form);
        images->SetWidth(4);
        images->SetHeight(4);
        images->SetBitmap(writeStrip(*dir));
        bar = add<TToolBar>(QStringLiteral("ToolBar1"));
        bar->SetBounds(0, 0, 145, 28);
        bar->SetButtonWidth(25);
        bar->SetButtonHeight(24);
        for (const char *name : {"btnSave", "btnView"}) {
            auto *one = add<TToolButton>(QString::fromLatin1(name), bar);
            // Captions "&Save" and "&View": the name without its first three letters, after a
            // hotkey mark.
            one->SetCaption(QStringLiteral("&") + QString::fromLatin1(name).mid(3));
            // Picture indexes follow creation order, so btnSave shows picture 0 (red) and btnView
            // picture 1 (green).
            one->SetImageIndex(int(buttons.size()));
            buttons << one;
        }
        // Given after both buttons exist, so the bar must pass the list on to buttons it already
        // holds.
        bar->SetImages(images);
    }

    std::unique_ptr<QTemporaryDir> dir;
    TImageList *images;
    TToolBar *bar;
    QVector<TToolButton *> buttons;
};

TEST_F(ToolBarTest, ADropDownButtonIsWiderByItsArrowAndOpensItsMenu)
{
    TToolButton *view = buttons[1];
    EXPECT_FALSE(view->menu()) << "a plain button has no menu";
    EXPECT_NE(view->popupMode(), QToolButton::MenuButtonPopup) << "a plain button shows an arrow";
    view->SetStyle(tbsDropDown);
    auto *menu = new TPopupMenu(form);
    for (const char *caption : {"Large", "Small"}) {
        auto *item = new TMenuItem(form);
        item->SetCaption(QString::fromLatin1(caption));
        menu->Add(item);
    }
    view->SetDropdownMenu(menu);
    show();
    EXPECT_EQ(buttons[0]->width(), 25);
    EXPECT_GT(view->width(), 25);
    // Only the drop-down button grows, and it still starts one pixel past the first button's
    // right(), which Qt defines as the last pixel inside.
    EXPECT_EQ(view->x(), buttons[0]->geometry().right() + 1);
    ASSERT_TRUE(view->menu());
    // Emitting aboutToShow directly, without opening the menu, is enough to fill the QMenu with
    // one action per TMenuItem.
    emit view->menu()->aboutToShow();
    ASSERT_EQ(view->menu()->actions().size(), 2);
    EXPECT_EQ(view->menu()->actions()[1]->text(), QStringLiteral("Small"));
    // Back to a plain button: the menu goes and the width returns to the bar's 25.
    view->SetStyle(tbsButton);
    EXPECT_FALSE(view->menu());
    EXPECT_NE(view->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(view->width(), 25);
}

TEST_F(ToolBarTest, AFreedDropDownMenuIsForgotten)
{
    auto *menu = new TPopupMenu(form);
    buttons[1]->SetStyle(tbsDropDown);
    buttons[1]->SetDropdownMenu(menu);
    // Freed while the button still refers to it: DropdownMenu then reads null, and the QMenu,
    // which remains, stays empty when shown.
    menu->Free();
    EXPECT_FALSE(buttons[1]->DropdownMenu());
    emit buttons[1]->menu()->aboutToShow();
    EXPECT_TRUE(buttons[1]->menu()->actions().isEmpty());
}

TEST_F(ToolBarTest, PicturesAtTheListsSizeAndTheCaptionOnHoverWhileCaptionsAreHidden)
{
    TToolButton *save = buttons[0];
    EXPECT_EQ(save->iconSize(), QSize(4, 4));
    EXPECT_EQ(centre(save->icon().pixmap(4, 4)), qRgb(255, 0, 0));
    // With captions hidden the text is empty and the tooltip is the caption without its & mark.
    EXPECT_TRUE(save->text().isEmpty());
    EXPECT_EQ(save->toolTip(), QStringLiteral("Save"));
    // Only the part of the hint before | becomes the tooltip.
    save->SetHint(QStringLiteral("Save the scheme|Saves the conditions under a name"));
    EXPECT_EQ(save->toolTip(), QStringLiteral("Save the scheme"));
    save->SetHint({});
    // Shown captions keep their & mark as text, and the tooltip empties.
    bar->SetShowCaptions(true);
    EXPECT_EQ(save->text(), QStringLiteral("&Save"));
    EXPECT_TRUE(save->toolTip().isEmpty()) << "the caption shows already";
}

using ListViewPictures = ShownForm;

TEST_F(ListViewPictures, TheViewsShowPicturesAtTheirListsSize)
{
    auto *small = new TImageList(form);
    small->SetWidth(18);
    small->SetHeight(18);
    auto *large = new TImageList(form);
    large->SetWidth(24);
    large->SetHeight(24);
    auto *list = add<TListView>(QStringLiteral("lstCondition"));
    list->SetSmallImages(small);
    list->SetLargeImages(large);
    // The initial style uses the large list's 24 x 24; small icon, list and report switch to the
    // small list's 18 x 18.
    EXPECT_EQ(list->currentView()->iconSize(), QSize(24, 24));
    for (int style : {vsSmallIcon, vsList, vsReport}) {
        list->SetViewStyle(style);
        EXPECT_EQ(list->currentView()->iconSize(), QSize(18, 18)) << style;
    }
}

} // namespace
} // namespace ravlinc::test
