// Required condition fields: their highlight, the hooked confirming buttons and the check. (stubs until filled in)

#include "framework/BaseGene.h"

namespace ravlinc {

void TfrmBaseGene::SetRequiredFields(const QString &)
{
}

bool TfrmBaseGene::RequiredCheck()
{
    return false;
}

void TfrmBaseGene::RequiredExit(QObject *)
{
}

void TfrmBaseGene::SaveColors(TControl *)
{
}

void TfrmBaseGene::RestoreColors(TControl *)
{
}

} // namespace ravlinc
