/*
 * Holds the panel's default texts twice, in Simplified and in Traditional characters; current()
 * picks one table by the edition's traditionalControlTexts flag.
 */
#include "SelectPanelTexts.h"

#include "support/Edition.h"

namespace ravlinc {

namespace {

// Both tables list the same nine hints in the same order, so an entry added to one needs its
// counterpart in the other.
const SelectPanelTexts Simplified{
    QStringLiteral("区间选择"),
    QStringLiteral("起"),
    QStringLiteral("止"),
    {QStringLiteral("用户自定输入方式"), QStringLiteral("区间选择-起始信息"), QStringLiteral("区间选择-起始信息开窗"),
     QStringLiteral("区间选择-截止信息"), QStringLiteral("区间选择-截止信息开窗"), QStringLiteral("多选-己选择的信息"),
     QStringLiteral("多选-信息开窗"), QStringLiteral("多选-删除一笔信息"), QStringLiteral("多选-删除己选信息")}};

const SelectPanelTexts Traditional{
    QStringLiteral("區間選擇"),
    QStringLiteral("起"),
    QStringLiteral("迄"),
    {QStringLiteral("使用者自定輸入方式"), QStringLiteral("區間選擇-起始資料"), QStringLiteral("區間選擇-起始資料開窗"),
     QStringLiteral("區間選擇-截止資料"), QStringLiteral("區間選擇-截止資料開窗"), QStringLiteral("多選-己選擇的資料"),
     QStringLiteral("多選-資料開窗"), QStringLiteral("多選-刪除一筆資料"), QStringLiteral("多選-刪除己選資料")}};

} // namespace

// A reference to a static table is returned, so it stays valid for the program's whole run.
const SelectPanelTexts &SelectPanelTexts::current()
{
    return edition().traditionalControlTexts ? Traditional : Simplified;
}

} // namespace ravlinc
