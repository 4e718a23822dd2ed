// Collecting the conditions into the job record. (stubs until filled in)

#include "framework/BaseGene.h"

namespace ravlinc {

bool TfrmBaseGene::BuildJob()
{
    return false;
}

bool TfrmBaseGene::FillConditionValues(Variant &, int)
{
    return true;
}

bool TfrmBaseGene::FillJobHeader(Variant &, int)
{
    return true;
}

bool TfrmBaseGene::FillConditionTexts(Variant &, int)
{
    return true;
}

void TfrmBaseGene::RangeValue(const QString &, const QString &, int, Variant &)
{
}

void TfrmBaseGene::PanelValue(TSelectPanel *, Variant &, int)
{
}

} // namespace ravlinc
