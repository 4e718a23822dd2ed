#pragma once
// Between the values the windows pass and the rows of the company database.

#include "CompanyDatabase.h"

#include <QStringList>

namespace ravlinc::workcenter {

// An array's items as texts; a single value as one text; nothing for an empty or null value.
QStringList keyTexts(const Variant &keys);

// A row as an array with base 0.
Variant rowValue(const Row &row);
// Rows as an array with base 0 of rows.
Variant rowsValue(const Rows &rows);

} // namespace ravlinc::workcenter
