#pragma once
// ClientDataSet1 as the scheme panel sets it up: provider "pvdConSave", index "Index1".

#include "platform/data/TClientDataSet.h"

namespace ravlinc::testing {

inline void openSchemeDataSet(TClientDataSet &data, TSocketConnection &connection)
{
    data.SetRemoteServer(&connection);
    data.SetProviderName("pvdConSave");
    data.AddIndexDef("Index1", "NCONDITION;CREATOR;PROGRAMME");
    data.SetIndexName("Index1");
    data.Open();
}

} // namespace ravlinc::testing
