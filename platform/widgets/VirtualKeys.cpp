/*
 * Translates between Qt key codes and virtual key codes. Digits and letters share their codes,
 * function keys map by offset, and every other key goes through one table searched in either
 * direction. Keyboard modifiers become a shift-state bit set.
 */
#include "platform/widgets/VirtualKeys.h"

#include <array>
#include <utility>

namespace ravlinc {

namespace {

// Tab and Backtab both map to VK_TAB, and Return and Enter to VK_RETURN; qtKey takes the first
// match, so those give Key_Tab and Key_Return.
constexpr std::array<std::pair<int, int>, 22> keyTable{{
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE}, {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END}, {Qt::Key_Home, VK_HOME}, {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN}, {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_CapsLock, 20}, {Qt::Key_Menu, 93},
}};

} // namespace

int virtualKey(int key)
{
    // Qt's codes for 0–9 and A–Z are their ASCII codes, which the virtual codes also use.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + (key - Qt::Key_F1);
    for (const auto &[qt, vk] : keyTable)
        if (qt == key)
            return vk;
    return 0;
}

int qtKey(int vk)
{
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return vk;
    // 24 function keys: VK_F1 + 23 = 135 gives Key_F24.
    if (vk >= VK_F1 && vk < VK_F1 + 24)
        return Qt::Key_F1 + (vk - VK_F1);
    for (const auto &[qt, code] : keyTable)
        if (code == vk)
            return qt;
    return 0;
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    // Shift+Ctrl gives 1 | 4 = 5; other modifiers are ignored.
    return (modifiers & Qt::ShiftModifier ? ssShift : 0) | (modifiers & Qt::AltModifier ? ssAlt : 0)
         | (modifiers & Qt::ControlModifier ? ssCtrl : 0);
}

} // namespace ravlinc
