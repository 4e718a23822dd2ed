#pragma once
// What the host services are configured with: the company database and the language of
// their texts.

#include "HostLanguage.h"

#include <QString>

namespace ravlinc::workcenter {

struct HostSettings {
    QString databasePath;
    HostLanguage language = HostLanguage::Simplified;

    // RAVLINC_COMPANY_DATABASE, else the demo company database. The language from
    // RAVLINC_HOST_LANGUAGE ("zh_CN", "zh_TW", "en"), else from the client profile's database
    // and interface code pages, else simplified Chinese.
    static HostSettings fromEnvironment();
};

} // namespace ravlinc::workcenter
