// A combo box's drop-down list shows the combo box's font, whether the font changed before the
// list was first made or after.
#include "ShownForm.h"

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/LoadingScope.h"
#include "platform/widgets/PropertyAccess.h"

#include <QAbstractItemView>

namespace ravlinc::test {
namespace {

class ComboBoxFontTest : public ShownForm {
protected:
    // As a window's resource makes it.
    TComboBox *comboWithItems()
    {
        const LoadingScope loading(*form);
        auto *combo = add<TComboBox>("cbo03");
        SetStrPropByName(combo, QStringLiteral("Style"), QStringLiteral("csDropDownList"));
        SetStrPropByName(combo, QStringLiteral("Items.CommaText"), QStringLiteral("Confirmed,All"));
        return combo;
    }

    static QFont bigger(const QFont &font)
    {
        QFont changed = font;
        changed.setPointSize(font.pointSize() + 7);
        return changed;
    }
};

TEST_F(ComboBoxFontTest, AListMadeAfterAFontChangeTakesTheNewFont)
{
    TComboBox *combo = comboWithItems();
    form->setFont(bigger(form->font()));
    EXPECT_EQ(combo->findChild<QAbstractItemView *>(), nullptr) << "no list made for the font change";
    show();
    combo->showPopup();
    EXPECT_EQ(combo->view()->font(), combo->font());
    combo->hidePopup();
}

TEST_F(ComboBoxFontTest, AListMadeBeforeAFontChangeFollowsIt)
{
    TComboBox *combo = comboWithItems();
    show();
    combo->showPopup();
    combo->hidePopup();
    form->setFont(bigger(form->font()));
    EXPECT_EQ(combo->view()->font(), combo->font());
}

} // namespace
} // namespace ravlinc::test
