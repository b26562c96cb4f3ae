// The keyboard the process's keyboard calls read: the test keyboard until the workbench installs
// the one its display calls for.
#pragma once
#include "workbench/platform/KeyboardBackend.h"

#include <memory>
#include <string_view>

namespace wb::platform {

KeyboardBackend& processKeyboard();
void useKeyboard(std::unique_ptr<KeyboardBackend> keyboard);

// The display's keyboard (XKB) when Qt runs on "xcb" and the display opens, else a test keyboard.
std::unique_ptr<KeyboardBackend> keyboardForPlatform(std::string_view qtPlatformName);

}  // namespace wb::platform
