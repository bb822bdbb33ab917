#pragma once
// The key and mouse-button codes that the window's handlers take: the view turns Qt's keys and
// buttons into them, the logic compares with them.

namespace veriton {

// Key code of the Ctrl key in Form_KeyDown.
constexpr int KeyControl = 17;

// Mouse buttons in Form_MouseDown and Text_otg_MouseDown.
constexpr int ButtonNone = 0; // a button the window does not know (back, forward, ...)
constexpr int ButtonLeft = 1;
constexpr int ButtonRight = 2;
constexpr int ButtonMiddle = 4;

} // namespace veriton
