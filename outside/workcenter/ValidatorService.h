#pragma once
// "Com_Validator": whether a record exists, and the record itself, by table and query number.
// The data-access list set in BaseLimited limits the tables that are under access control.

#include "HostContext.h"

#include "platform/core/DispatchTable.h"

namespace ravlinc::workcenter {

class ValidatorService : public DispatchTable {
public:
    explicit ValidatorService(std::shared_ptr<HostContext> context);

    // (table, query number, database name, keys, var row): true with the first record in the
    // row argument, or false with the row left unassigned. An unknown table or query number
    // finds nothing.
    Variant findRecord(VariantList &args) const;

private:
    std::shared_ptr<HostContext> m_context;
    qint64 m_productId = 0;
    QString m_baseLimited;
};

} // namespace ravlinc::workcenter
