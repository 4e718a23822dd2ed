#include "platform/widgets/Alignment.h"

namespace ravlinc {

const QStringList &alignmentNames()
{
    static const QStringList names{QStringLiteral("taLeftJustify"), QStringLiteral("taRightJustify"),
                                   QStringLiteral("taCenter")};
    return names;
}

Qt::Alignment horizontalAlignment(int alignment)
{
    static const Qt::Alignment flags[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    return alignment >= taLeftJustify && alignment <= taCenter ? flags[alignment] : Qt::AlignLeft;
}

} // namespace ravlinc
