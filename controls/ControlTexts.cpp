/*
 * Chooses one of two fixed sets of error texts by the edition's flag; both are built once on first
 * call and returned by reference, so callers may keep the reference.
 */
#include "controls/ControlTexts.h"

#include "support/Edition.h"

namespace ravlinc {

const ControlTexts &ControlTexts::current()
{
    static const ControlTexts simplified{
        QStringLiteral("读取 BMP 发生错误"),
        QStringLiteral("不能同时有两个 F2Button 指到同一个 Edit."),
        QStringLiteral("不能同时有两个 DBLabel 指到同一个 Control."),
    };
    static const ControlTexts traditional{
        QStringLiteral("讀取 BMP 發生錯誤"),
        QStringLiteral("不能同時有兩個 F2Button 指到同一個 Edit."),
        QStringLiteral("不能同時有兩個 DBLabel 指到同一個 Control."),
    };
    return edition().traditionalControlTexts ? traditional : simplified;
}

} // namespace ravlinc
