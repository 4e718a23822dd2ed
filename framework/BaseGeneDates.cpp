// Date and year-month condition fields: masks, checks and the handlers hooked onto them. (stubs until filled in)

#include "framework/BaseGene.h"

namespace ravlinc {

QString TfrmBaseGene::DisplayDateToYMD(const QString &text)
{
    return text;
}

void TfrmBaseGene::SetDateFields(const QString &)
{
}

void TfrmBaseGene::SetYearMonthFields(const QString &)
{
}

bool TfrmBaseGene::CheckDateField(TControl *, bool)
{
    return true;
}

bool TfrmBaseGene::CheckYearMonthField(TControl *, bool)
{
    return true;
}

void TfrmBaseGene::DateFieldEnter(QObject *)
{
}

void TfrmBaseGene::DateFieldExit(QObject *)
{
}

} // namespace ravlinc
