#pragma once
// Keys as the windows see them: virtual key codes and the shift state set.

#include <Qt>

namespace ravlinc {

enum ShiftBit { ssShift = 1, ssAlt = 2, ssCtrl = 4 };

enum VirtualKey {
    VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
    VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45,
    VK_DELETE = 46, VK_F1 = 112, VK_F2 = 113, VK_F3 = 114
};

// 0 for a key without a virtual key code.
int virtualKey(int qtKey);
int qtKey(int virtualKey);
int shiftState(Qt::KeyboardModifiers modifiers);

} // namespace ravlinc
