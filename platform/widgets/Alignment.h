#pragma once
// TAlignment, shared by labels, check boxes, panels and list columns.

#include <QStringList>
#include <Qt>

namespace ravlinc {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

const QStringList &alignmentNames();
Qt::Alignment horizontalAlignment(int alignment);

} // namespace ravlinc
