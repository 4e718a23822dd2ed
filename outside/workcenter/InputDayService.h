#pragma once
// "InputDayC.Class1": the host's date picker as an object of its own, which the traditional
// build creates on this machine. ShowInputDay answers "yyyymmdd", or the empty text when the user
// cancels. The lookup window's ShowInputDay is the same picker.

#include "HostLanguage.h"

#include "platform/core/DispatchTable.h"

namespace ravlinc::workcenter {

inline constexpr const char *kInputDayClassName = "InputDayC.Class1";

class InputDayService : public DispatchTable {
public:
    explicit InputDayService(HostLanguage language);

    // (ROC flag, start date, database name), as three arguments or one array of three.
    Variant inputDay(const VariantList &args) const;

private:
    HostLanguage m_language;
};

} // namespace ravlinc::workcenter
