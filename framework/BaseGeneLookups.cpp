// Lookups and validation through the host's services. (stubs until filled in)

#include "framework/BaseGene.h"

namespace ravlinc {

void TfrmBaseGene::ApplyPhrase(TControl *)
{
}

void TfrmBaseGene::OpenLookupWindow(const QString &, const QString &, Variant &, bool, const QString &, const Variant &)
{
}

bool TfrmBaseGene::LookupRecord(const QString &, const QString &, bool, Variant &, const Variant &)
{
    return false;
}

bool TfrmBaseGene::CheckFieldValue(const QString &, const QString &, int, int, Variant &, const Variant &)
{
    return false;
}

void TfrmBaseGene::LookupIntoPanel(TControl *, const QString &, const QString &, bool, const QString &, const Variant &)
{
}

QString TfrmBaseGene::PickDate(const QString &text)
{
    return text;
}

void TfrmBaseGene::CallCounterService(const QString &, const Variant &, Variant &)
{
}

} // namespace ravlinc
