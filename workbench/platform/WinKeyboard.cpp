// The keyboard calls, answered by the process's keyboard backend.
#include "platform/winuser.h"

#include "workbench/platform/KeyboardLayoutId.h"
#include "workbench/platform/ProcessKeyboard.h"

#include <algorithm>
#include <cstring>

using wb::platform::LockKey;
using wb::platform::processKeyboard;

namespace {

BYTE keyStateEntry(LockKey key)
{
    const auto state = processKeyboard().lockKey(key);
    return static_cast<BYTE>((state.held ? 0x80 : 0) | (state.toggled ? 0x01 : 0));
}

}  // namespace

extern "C" {

// Only the lock keys are tracked; every other key reads as up and not toggled.
BOOL WINAPI GetKeyboardState(PBYTE keyState)
{
    if (!keyState)
        return FALSE;
    std::memset(keyState, 0, 256);
    keyState[VK_CAPITAL] = keyStateEntry(LockKey::CapsLock);
    keyState[VK_NUMLOCK] = keyStateEntry(LockKey::NumLock);
    return TRUE;
}

BOOL WINAPI GetKeyboardLayoutNameA(LPSTR name)
{
    if (!name)
        return FALSE;
    const std::string id = wb::platform::formatLayoutId(processKeyboard().activeLayout());
    std::memcpy(name, id.c_str(), KL_NAMELENGTH);
    return TRUE;
}

int WINAPI GetKeyboardLayoutList(int count, HKL* list)
{
    const auto layouts = processKeyboard().layouts();
    if (count == 0)
        return static_cast<int>(layouts.size());
    if (count < 0 || !list)
        return 0;
    const std::size_t copied = std::min(layouts.size(), static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < copied; ++i)
        list[i] = wb::platform::handleForLayout(layouts[i]);
    return static_cast<int>(copied);
}

HKL WINAPI ActivateKeyboardLayout(HKL layout, UINT flags)
{
    const auto id = wb::platform::layoutForHandle(layout);
    auto& keyboard = processKeyboard();
    const auto previous = keyboard.activeLayout();
    if (!id || !keyboard.activateLayout(*id, (flags & KLF_REORDER) != 0))
        return nullptr;
    return wb::platform::handleForLayout(previous);
}

}  // extern "C"
