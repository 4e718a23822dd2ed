#pragma once
// TAlignment, shared by labels, check boxes, panels and list columns.

#include <QObject>

namespace ravlinc {

// Published enumerations: their keys are the value names resources and language files use.
namespace AlignmentTypes {
Q_NAMESPACE

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

} // namespace AlignmentTypes
using namespace AlignmentTypes;

Qt::Alignment horizontalAlignment(int alignment);

} // namespace ravlinc
