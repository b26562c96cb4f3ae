// Keyboard state and layout calls, and the window show commands.
#pragma once
#include "platform/windef.h"

constexpr int VK_CAPITAL = 0x14;
constexpr int VK_NUMLOCK = 0x90;

// Length of a layout id: eight hexadecimal digits and the terminating zero.
constexpr int KL_NAMELENGTH = 9;

constexpr UINT KLF_REORDER = 0x0008;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;

extern "C" {

// Fills 256 entries, one per virtual key: bit 0x01 = toggled on, bit 0x80 = held down.
BOOL WINAPI GetKeyboardState(PBYTE keyState);

// Writes the active layout's id, eight hexadecimal digits such as "00000419", into a buffer of
// KL_NAMELENGTH bytes.
BOOL WINAPI GetKeyboardLayoutNameA(LPSTR name);

// With count 0 returns the number of installed layouts; otherwise copies up to `count` handles,
// the active layout first, and returns how many were copied.
int WINAPI GetKeyboardLayoutList(int count, HKL* list);

// Makes `layout` active; with KLF_REORDER it also moves to the front of the list, so activating
// list[1] again and again alternates between the two layouts used last. Returns the layout that
// was active before, or NULL when `layout` is not installed.
HKL WINAPI ActivateKeyboardLayout(HKL layout, UINT flags);

}  // extern "C"
