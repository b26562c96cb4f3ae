/*
 * Holds the process's one keyboard backend, a settable one until useKeyboard replaces it.
 * Replacing destroys the old backend, so a reference from processKeyboard must not be kept across
 * it.
 */
#include "workbench/platform/ProcessKeyboard.h"

#include "workbench/platform/SettableKeyboard.h"
#include "workbench/platform/X11Keyboard.h"

namespace wb::platform {
namespace {

std::unique_ptr<KeyboardBackend>& instance()
{
    static std::unique_ptr<KeyboardBackend> keyboard = std::make_unique<SettableKeyboard>();
    return keyboard;
}

}  // namespace

KeyboardBackend& processKeyboard()
{
    return *instance();
}

void useKeyboard(std::unique_ptr<KeyboardBackend> keyboard)
{
    // Null is ignored, so processKeyboard always has an object to return.
    if (keyboard)
        instance() = std::move(keyboard);
}

std::unique_ptr<KeyboardBackend> keyboardForPlatform(std::string_view qtPlatformName)
{
    // When the display does not open, control falls through to the settable keyboard.
    if (qtPlatformName == "xcb")
        if (auto display = openX11Keyboard(nullptr))
            return display;
    return std::make_unique<SettableKeyboard>();
}

}  // namespace wb::platform
