// The keyboard of tests and headless sessions: whatever it was last told. Starts with the lock
// keys off and two layouts, US English (active) and Russian.
#pragma once
#include "workbench/platform/KeyboardBackend.h"

namespace wb::platform {

class SettableKeyboard final : public KeyboardBackend {
public:
    SettableKeyboard();

    void setLockKey(LockKey key, LockKeyState state);
    // Replaces the installed layouts; the first becomes active. False, and nothing changes, for
    // an empty list or one that repeats a layout.
    bool setLayouts(std::vector<LayoutId> layouts);

    LockKeyState lockKey(LockKey key) override;
    std::vector<LayoutId> layouts() override;
    LayoutId activeLayout() override;
    bool activateLayout(LayoutId layout, bool moveToFront) override;

private:
    LockKeyState m_caps;
    LockKeyState m_num;
    std::vector<LayoutId> m_layouts;
    LayoutId m_active;
};

}  // namespace wb::platform
