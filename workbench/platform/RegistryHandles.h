// Open registry keys of the process: a handle stands for a key's path, not for its data, since
// the data is read from the store afresh on every call.
#pragma once
#include "platform/windef.h"
#include "workbench/platform/RegistryTypes.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace wb::platform {

class RegistryHandles {
public:
    // The key a handle stands for: a predefined root, or a key opened and not yet closed.
    std::optional<RegistryPath> pathOf(HKEY key) const;
    HKEY open(RegistryPath path);
    // False for a handle that is not open. Closing a predefined root succeeds and changes nothing.
    bool close(HKEY key);

private:
    std::unordered_map<std::uintptr_t, RegistryPath> m_open;
    // Handles are never reused, so a stale one cannot reach another key.
    std::uintptr_t m_next = 0x100;
};

RegistryHandles& registryHandles();

}  // namespace wb::platform
