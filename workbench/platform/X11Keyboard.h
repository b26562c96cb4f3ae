// The keyboard of a real X display, through XKB: the locked modifiers for caps and num lock, the
// key map for keys held down, the symbols names for the layouts of the groups, and the locked group
// for the active one. The layouts are listed active first, then the one used before it, so that
// switching to the second entry twice comes back, however many groups there are.
#pragma once
#include "workbench/platform/KeyboardBackend.h"

#include <memory>

namespace wb::platform {

// Opens its own connection to `displayName` (nullptr: $DISPLAY); nullptr when the display does not
// open or has no XKB.
std::unique_ptr<KeyboardBackend> openX11Keyboard(const char* displayName);

}  // namespace wb::platform
