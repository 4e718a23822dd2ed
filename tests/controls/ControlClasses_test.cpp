// The condition controls are creatable by class name without any call, each edition only its own.
#include "controls/MirelMaskEdit.h"
#include "controls/SelectPanel.h"

#include "platform/widgets/ComponentClasses.h"
#include "platform/widgets/Form.h"
#include "support/Edition.h"
#include "tests/common/EditionScope.h"

#include <QTest>

#include <gtest/gtest.h>

namespace ravlinc {
namespace {

// One row per class name, saying whether editions v90, v70 and v72 are each expected to create it;
// every name must still be known to ComponentClasses in all three.
struct Presence {
    const char *className;
    bool in90, in70, in72;
};

const Presence Classes[] = {
    {"TSelectPanel", true, true, true},   {"TBitCheckBox", true, true, true},
    {"TMirelCheckBox", true, true, true}, {"TGSpeedButton", true, true, true},
    {"TF2Button", true, true, true},      {"TExtPageControl", true, true, true},
    {"TXqRadioButton", true, true, true}, {"TXqRadioGroup", true, true, true},
    {"TXqGroupButton", true, true, true}, {"TXqSpinEdit", true, true, true},
    {"TDBLabel", true, true, false},      {"TXqEdit", true, false, false},
    {"TXqDBEdit", true, false, false},    {"TXqBtnDBEdit", true, false, false},
    {"TXQCheckBox", false, false, true},
};

TEST(ControlClasses, EachEditionCreatesItsOwnClassesByName)
{
    // Pairs each edition with the Presence member holding its expectation, so one loop reads
    // c.*present for the edition under test.
    const std::pair<const Edition *, bool Presence::*> editions[] = {
        {&Edition::v90(), &Presence::in90}, {&Edition::v70(), &Presence::in70}, {&Edition::v72(), &Presence::in72}};
    for (const auto &[chosen, present] : editions) {
        // Sets the process-wide edition for this iteration only; the previous one returns when the
        // scope ends, even on a failed assertion.
        const test::EditionScope scope(*chosen);
        for (const Presence &c : Classes) {
            const QString name = QString::fromLatin1(c.className);
            EXPECT_TRUE(ComponentClasses::contains(name)) << c.className;
            TForm owner;
            TComponent *created = ComponentClasses::create(name, &owner);
            // A name the edition lacks is still contained but create yields null; a created
            // component must report the very class name asked for.
            EXPECT_EQ(created != nullptr, c.*present) << c.className << " in " << chosen->name.toStdString();
            if (created) {
                EXPECT_EQ(created->ClassName(), name);
            }
        }
    }
}

TEST(SelectPanelChildren, CarryTheClassesOfThePanelsOwnControls)
{
    TForm form;
    // The panel builds its named children on construction, so FindComponent finds each one without
    // parenting or showing the panel.
    auto *panel = new TSelectPanel(&form);
    const std::pair<const char *, const char *> children[] = {
        {"cbType", "TMirelCheckBox"}, {"edBegin", "TMirelMaskEdit"}, {"edFinal", "TMirelMaskEdit"},
        {"btnBegin", "TF2Button"},    {"btnFinal", "TF2Button"},     {"btnList", "TF2Button"},
        {"btnDelete", "TGSpeedButton"}, {"btnClear", "TGSpeedButton"}, {"ListBox", "TMirelListView"},
    };
    for (const auto &[name, className] : children) {
        TComponent *child = panel->FindComponent(QString::fromLatin1(name));
        ASSERT_TRUE(child) << name;
        EXPECT_EQ(child->ClassName(), QLatin1String(className)) << name;
    }
}

TEST(MirelMaskEdit, SuppressedChangeRaisesNothingAndKeepsTheHandler)
{
    TForm form;
    auto *edit = new TMirelMaskEdit(&form);
    edit->SetParent(&form);
    form.Show();
    // The form must be the active window for SetFocus and the simulated key presses to reach the
    // edit.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->SetFocus();
    int changes = 0;
    edit->setEventHandler(u"OnChange", Event([&](QObject *, EventArgs &) { ++changes; }));
    edit->SetEditMask(QStringLiteral("9999;1;_"));
    // The mask "9999;1;_" gives four digit places, so typing "12" leaves two blanks. While
    // suppressed, typing changes the text but raises no OnChange. The handler stays set, so once
    // the flag is cleared one more key raises exactly one change.
    edit->SetChangeSuppressed(true);
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, QStringLiteral("12"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(edit->Text(), QStringLiteral("12  "));
    edit->SetChangeSuppressed(false);
    edit->SetChangeSuppressed(false);  // already allowed: changes nothing
    QTest::keyClicks(edit, QStringLiteral("3"));
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace ravlinc
