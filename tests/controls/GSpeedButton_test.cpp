/*
 * Checks TGSpeedButton, which shows a numbered GlyphLibrary picture instead of a caption. It
 * covers the glyph strip's size and glyph count, and that callers cannot alter the library's
 * pictures. It also checks that numbers without a picture show as caption text and that the
 * button's numbers are published properties.
 */
#include "ControlForm.h"

#include "controls/GSpeedButton.h"
#include "controls/GlyphLibrary.h"

namespace ravlinc::test {

class GSpeedButtonTest : public ControlForm {
protected:
    void SetUp() override
    {
        ControlForm::SetUp();
        button = add<TGSpeedButton>(QStringLiteral("btnGlyph"));
        // The tests use pictures 9, 47 and 61 and numbers past maxId, so the library must hold
        // more than 85.
        ASSERT_GT(GlyphLibrary::maxId(), 85);
    }

    TGSpeedButton *button = nullptr;
};

TEST_F(GSpeedButtonTest, ALibraryPictureReplacesTheCaption)
{
    button->SetGlyphIndex(9);
    const QImage picture = GlyphLibrary::picture(9);
    EXPECT_EQ(button->Caption(), QString());
    EXPECT_EQ(button->Glyph()->image().size(), picture.size());
    // One glyph per square: a strip two heights wide holds two glyphs.
    EXPECT_EQ(button->NumGlyphs(), picture.width() / picture.height());
}

TEST_F(GSpeedButtonTest, APictureAskedAgainIsTheSameAndUntouchedByItsUsers)
{
    QImage first = GlyphLibrary::picture(61);
    ASSERT_FALSE(first.isNull());
    const QImage original = first.copy();
    first.fill(Qt::red);
    EXPECT_EQ(GlyphLibrary::picture(61), original);
    EXPECT_NE(GlyphLibrary::picture(47), original);
}

TEST_F(GSpeedButtonTest, NumbersWithoutAPictureShowTheNumber)
{
    const int beyond = GlyphLibrary::maxId() + 1;
    const std::pair<int, QString> cases[] = {
        {0, QStringLiteral("0")}, {-3, QStringLiteral("-3")}, {beyond, QString::number(beyond)}};
    for (const auto &[number, caption] : cases) {
        // Setting 8 first gives the button a picture, so each case shows the new number clears it.
        button->SetGlyphIndex(8);
        button->SetGlyphIndex(number);
        EXPECT_EQ(button->GlyphIndex(), number);
        EXPECT_EQ(button->Caption(), caption);
        EXPECT_TRUE(button->Glyph()->Empty()) << number;
    }
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(GSpeedButtonTest, PublishesItsNumbers)
{
    ASSERT_NE(button->classInfo().findProperty(u"glyphindex"), nullptr);
    ASSERT_NE(button->classInfo().findProperty(u"HintIndex"), nullptr);
    EXPECT_TRUE(button->classInfo().inheritsFrom(u"TSpeedButton"));
}

} // namespace ravlinc::test
