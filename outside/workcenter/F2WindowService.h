#pragma once
// "Com_F2Window": the host's modal windows. Each answer is what the window's user chose:
// F2GetData an array of rows (each an array with base 0, also for a single choice) or
// unassigned on cancel; ShowInputDay "yyyymmdd" or the empty text; GetPhrase a phrase or the
// empty text.

#include "HostContext.h"

#include "platform/core/DispatchTable.h"

namespace ravlinc::workcenter {

class F2WindowService : public DispatchTable {
public:
    explicit F2WindowService(std::shared_ptr<HostContext> context);

    // The 19-item lookup array: 0 table, 1 query number, 2 key values, 3 list wanted,
    // 4 filter text, 14 the data-access list; the other items do not change the answer.
    Variant lookup(const Variant &request) const;
    // (user ID, database name, window handle).
    Variant phrase(const QString &userId) const;

private:
    std::shared_ptr<HostContext> m_context;
};

} // namespace ravlinc::workcenter
