// The window's messages: the catalogue, the message log and the message dialog. (stubs until filled in)

#include "framework/BaseGene.h"

namespace ravlinc {

QString TfrmBaseGene::GetMessageText(const QString &, const QString &)
{
    return {};
}

void TfrmBaseGene::ShowCodedText(const QString &)
{
}

void TfrmBaseGene::RecordError(const QString &)
{
}

int TfrmBaseGene::ShowMessageText(const QString &, TMsgDlgType, const TMsgDlgButtons &)
{
    return 0;
}

int TfrmBaseGene::ShowMessageCode(const QString &, const QString &, const TMsgDlgButtons &, int, const QStringList &)
{
    return 0;
}

} // namespace ravlinc
