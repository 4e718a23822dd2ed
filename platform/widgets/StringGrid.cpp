/*
 * Gives TStringGrid a class info under TDrawGrid's, with no properties of its own.
 */
#include "platform/widgets/StringGrid.h"

namespace ravlinc {

const ClassInfo &TStringGrid::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TStringGrid"), &TDrawGrid::staticClassInfo());
    return info;
}

} // namespace ravlinc
