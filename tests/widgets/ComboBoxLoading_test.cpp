// A combo box read while its window loads takes its style when loading ends, or as soon as a text
// or an item depends on it, and ends up as one built in code.
#include "ShownForm.h"

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/LoadingScope.h"
#include "platform/widgets/PropertyAccess.h"

#include <QLineEdit>

namespace ravlinc::test {
namespace {

class ComboBoxLoadingTest : public ShownForm {};

struct LoadedCombo {
    const char *name;
    QVector<std::pair<const char *, const char *>> properties;  // in resource order
    bool editable;
    const char *text;
};

TEST_F(ComboBoxLoadingTest, TakesItsStyleAndKeepsWhatWasReadBeforeIt)
{
    const LoadedCombo cases[] = {
        {"no style", {}, true, ""},
        {"text without a style", {{"Text", "typed"}}, true, "typed"},
        {"list style", {{"Style", "csDropDownList"}}, false, ""},
        {"list style, then an item", {{"Style", "csDropDownList"}, {"Items.CommaText", "a,b"}, {"ItemIndex", "1"}}, false, "b"},
        {"items, then text", {{"Items.CommaText", "a,b"}, {"Text", "free"}}, true, "free"},
        {"simple style, then text", {{"Style", "csSimple"}, {"Text", "kept"}}, true, "kept"},
    };
    for (const LoadedCombo &c : cases) {
        TComboBox *combo = nullptr;
        {
            LoadingScope loading(*form);
            combo = add<TComboBox>(QStringLiteral("cb"));
            for (const auto &[name, value] : c.properties)
                SetStrPropByName(combo, QLatin1String(name), QString::fromUtf8(value));
        }
        EXPECT_EQ(combo->isEditable(), c.editable) << c.name;
        EXPECT_EQ(combo->Text(), QString::fromUtf8(c.text)) << c.name;
        delete combo;
    }
}

TEST_F(ComboBoxLoadingTest, OneBuiltInCodeIsAnEditableDropDownAtOnce)
{
    auto *combo = add<TComboBox>(QStringLiteral("cb"));
    EXPECT_TRUE(combo->isEditable());
    ASSERT_TRUE(combo->lineEdit());
    EXPECT_EQ(combo->Style(), csDropDown);
}

} // namespace
} // namespace ravlinc::test
