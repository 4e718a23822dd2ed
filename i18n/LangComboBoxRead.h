#pragma once
// TCustomComboBoxRead: a combo box keeps its selected item across the reload of its items.

#include "i18n/LangComponentRead.h"

namespace ravlinc {

class TCustomComboBoxRead : public TComponentRead {
public:
    using TComponentRead::TComponentRead;

    void ReadAll() override;
};

} // namespace ravlinc
