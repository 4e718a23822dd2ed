/*
 * Maps a TAlignment value to Qt's horizontal alignment flag, and gives left alignment for any
 * value out of range.
 */
#include "platform/widgets/Alignment.h"

namespace ravlinc {

Qt::Alignment horizontalAlignment(int alignment)
{
    static const Qt::Alignment flags[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    return alignment >= taLeftJustify && alignment <= taCenter ? flags[alignment] : Qt::AlignLeft;
}

} // namespace ravlinc
