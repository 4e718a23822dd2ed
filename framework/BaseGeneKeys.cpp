// The base condition window's keyboard. (stubs until filled in)

#include "framework/BaseGene.h"

namespace ravlinc {

void TfrmBaseGene::FormKeyDown(QObject *, EventArgs &)
{
}

void TfrmBaseGene::FormKeyPress(QObject *, EventArgs &)
{
}

} // namespace ravlinc
