/*
 * Reads the host settings from environment variables. It falls back to the demo database path and
 * then to the client profile's code pages.
 */
#include "HostSettings.h"

#include "outside/demo/DemoDatabase.h"
#include "support/QuorvelIniC.h"

namespace ravlinc::workcenter {

namespace {

HostLanguage configuredLanguage()
{
    // An unset or unknown RAVLINC_HOST_LANGUAGE gives nothing, so the profile decides next.
    if (const auto named = languageNamed(qEnvironmentVariable("RAVLINC_HOST_LANGUAGE")))
        return *named;
    const TQuorvelIniC profile;
    // A profile that fails to load leaves simplified Chinese.
    if (!profile.LoadResult())
        return HostLanguage::Simplified;
    return languageForCodePages(profile.DBCodePage(), profile.UICodePage());
}

} // namespace

HostSettings HostSettings::fromEnvironment()
{
    HostSettings settings;
    settings.databasePath = qEnvironmentVariable("RAVLINC_COMPANY_DATABASE");
    if (settings.databasePath.isEmpty())
        settings.databasePath = demo::demoDatabasePath();
    settings.language = configuredLanguage();
    return settings;
}

} // namespace ravlinc::workcenter
