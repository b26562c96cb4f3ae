// Where the keyboard calls get their answers: the state of the lock keys and the installed
// keyboard layouts. One backend talks to a real X display, another is set by tests and sessions.
#pragma once
#include <cstdint>
#include <vector>

namespace wb::platform {

// A layout's id as the system names layouts: 0x00000419 is "00000419", the Russian layout.
using LayoutId = std::uint32_t;

enum class LockKey { CapsLock, NumLock };

struct LockKeyState {
    bool toggled = false;  // the lock is on
    bool held = false;     // the key is down right now
    bool operator==(const LockKeyState&) const = default;
};

class KeyboardBackend {
public:
    virtual ~KeyboardBackend() = default;

    virtual LockKeyState lockKey(LockKey key) = 0;
    // The installed layouts in the system's order; never empty.
    virtual std::vector<LayoutId> layouts() = 0;
    virtual LayoutId activeLayout() = 0;
    // Makes an installed layout active; `moveToFront` also puts it first in the order.
    // False when `layout` is not installed.
    virtual bool activateLayout(LayoutId layout, bool moveToFront) = 0;
};

}  // namespace wb::platform
