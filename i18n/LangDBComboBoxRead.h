#pragma once
// TwwDBCustomComboBoxRead: the data-bound combo box of the InfoPower kind keeps its selected
// item across the reload of its items, as a plain combo box does.

#include "i18n/LangComboBoxRead.h"

namespace ravlinc {

class TwwDBCustomComboBoxRead : public TCustomComboBoxRead {
public:
    using TCustomComboBoxRead::TCustomComboBoxRead;
};

} // namespace ravlinc
