#pragma once
// Running a query definition with the caller's key values and data-access list.

#include "CompanyDatabase.h"
#include "DataAccessList.h"
#include "QueryCatalogue.h"

#include <QStringList>

namespace ravlinc::workcenter {

// Missing key values bind as empty texts, surplus ones are ignored.
QueryResult runQuery(const CompanyDatabase &database, const QueryDefinition &definition, const QStringList &keys,
                     const DataAccessList &access, int rowCap = -1);

} // namespace ravlinc::workcenter
