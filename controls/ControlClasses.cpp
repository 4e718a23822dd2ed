#include "controls/ControlClasses.h"

#include "controls/BitCheckBox.h"
#include "controls/DBLabel.h"
#include "controls/ExtPageControl.h"
#include "controls/F2Button.h"
#include "controls/GSpeedButton.h"
#include "controls/MirelCheckBox.h"
#include "controls/XQCheckBox.h"
#include "controls/XqBtnDBEdit.h"
#include "controls/XqDBEdit.h"
#include "controls/XqEdit.h"
#include "controls/XqGroupButton.h"
#include "controls/XqRadioButton.h"
#include "controls/XqRadioGroup.h"
#include "controls/XqSpinEdit.h"
#include "platform/widgets/ComponentClasses.h"

namespace ravlinc {

void registerControlClasses()
{
    ComponentClasses::add<TBitCheckBox>();
    ComponentClasses::add<TMirelCheckBox>();
    ComponentClasses::add<TGSpeedButton>();
    ComponentClasses::add<TExtPageControl>();
    ComponentClasses::add<TF2Button>();
    ComponentClasses::add<TDBLabel>();
    ComponentClasses::add<TXQCheckBox>();
    ComponentClasses::add<TXqEdit>();
    ComponentClasses::add<TXqDBEdit>();
    ComponentClasses::add<TXqBtnDBEdit>();
    ComponentClasses::add<TXqRadioButton>();
    ComponentClasses::add<TXqGroupButton>();
    ComponentClasses::add<TXqRadioGroup>();
    ComponentClasses::add<TXqSpinEdit>();
}

} // namespace ravlinc
