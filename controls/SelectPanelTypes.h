#pragma once
// The selection panel's enumerations. Their key names are stored (a saved panel value starts
// with the style's name), so names and order must not change.

#include <QObject>

namespace ravlinc::SelectPanelTypes {
Q_NAMESPACE

enum TSelectStyle { sp_Range, sp_Discrete, sp_UserChoice };
Q_ENUM_NS(TSelectStyle)

enum TValueType { vt_String, vt_Number, vt_Date, vt_Time, vt_Float, vt_OtherMask };
Q_ENUM_NS(TValueType)

enum TDateType { dt_NoneCare, dt_YYYYMMDD, dt_MMDDYYYY, dt_DDMMYYYY, dt_YYMMDD, dt_YYYMMDD };
Q_ENUM_NS(TDateType)

enum TCheckDuplicate { cd_None, cd_CheckCase, cd_CaseInsensitive };
Q_ENUM_NS(TCheckDuplicate)

} // namespace ravlinc::SelectPanelTypes

namespace ravlinc {
using namespace SelectPanelTypes;
} // namespace ravlinc
