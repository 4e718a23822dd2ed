#include "controls/ControlClasses.h"

#include "controls/BitCheckBox.h"
#include "controls/DBLabel.h"
#include "controls/ExtPageControl.h"
#include "controls/F2Button.h"
#include "controls/GSpeedButton.h"
#include "controls/MirelCheckBox.h"
#include "controls/SelectPanel.h"
#include "controls/XQCheckBox.h"
#include "controls/XqBtnDBEdit.h"
#include "controls/XqDBEdit.h"
#include "controls/XqEdit.h"
#include "controls/XqGroupButton.h"
#include "controls/XqRadioButton.h"
#include "controls/XqRadioGroup.h"
#include "controls/XqSpinEdit.h"
#include "platform/widgets/ComponentClasses.h"
#include "support/Edition.h"

namespace ravlinc {

namespace {

// The edition capability that says the class exists; null for the classes of every edition.
using Presence = bool Edition::*;

template <class T>
void addClass(Presence present = nullptr)
{
    ComponentClasses::add(T::staticClassInfo().name(), [present](TComponent *owner) -> TComponent * {
        return !present || edition().*present ? new T(owner) : nullptr;
    });
}

} // namespace

void registerControlClasses()
{
    addClass<TBitCheckBox>();
    addClass<TMirelCheckBox>();
    addClass<TGSpeedButton>();
    addClass<TF2Button>();
    addClass<TExtPageControl>();
    addClass<TXqRadioButton>();
    addClass<TXqGroupButton>();
    addClass<TXqRadioGroup>();
    addClass<TXqSpinEdit>();
    addClass<TSelectPanel>();
    addClass<TDBLabel>(&Edition::hasDBLabel);
    addClass<TXqEdit>(&Edition::hasXqEditFamily);
    addClass<TXqDBEdit>(&Edition::hasXqEditFamily);
    addClass<TXqBtnDBEdit>(&Edition::hasXqEditFamily);
    addClass<TXQCheckBox>(&Edition::hasXQCheckBox);
}

} // namespace ravlinc

// Named by the library's link option, so that this object, and with it the registration, is in
// every program and module that links the controls.
extern "C" {
extern const bool ravlinc_control_classes_registered;
const bool ravlinc_control_classes_registered = (ravlinc::registerControlClasses(), true);
}
