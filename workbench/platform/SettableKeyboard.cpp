#include "workbench/platform/SettableKeyboard.h"

#include <algorithm>

namespace wb::platform {

SettableKeyboard::SettableKeyboard() : m_layouts{0x00000409, 0x00000419}, m_active(0x00000409) {}

void SettableKeyboard::setLockKey(LockKey key, LockKeyState state)
{
    (key == LockKey::CapsLock ? m_caps : m_num) = state;
}

bool SettableKeyboard::setLayouts(std::vector<LayoutId> layouts)
{
    std::vector<LayoutId> sorted = layouts;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty() || std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return false;
    m_layouts = std::move(layouts);
    m_active = m_layouts.front();
    return true;
}

LockKeyState SettableKeyboard::lockKey(LockKey key)
{
    return key == LockKey::CapsLock ? m_caps : m_num;
}

std::vector<LayoutId> SettableKeyboard::layouts()
{
    return m_layouts;
}

LayoutId SettableKeyboard::activeLayout()
{
    return m_active;
}

bool SettableKeyboard::activateLayout(LayoutId layout, bool moveToFront)
{
    const auto it = std::find(m_layouts.begin(), m_layouts.end(), layout);
    if (it == m_layouts.end())
        return false;
    m_active = layout;
    if (moveToFront)
        std::rotate(m_layouts.begin(), it, it + 1);
    return true;
}

}  // namespace wb::platform
