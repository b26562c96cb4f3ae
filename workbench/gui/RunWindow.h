// `zendry [DRAWING]` without --script: the window, with the drawing (or a new one) and the bundled
// add-on, until the user closes it.
#pragma once
#include <optional>
#include <string>

namespace wb::gui {

struct WindowOptions {
    std::optional<std::string> drawing;
    bool loadAddon = true;
};

// Needs a QApplication on a display. 0 when the window was closed.
int runWindow(const WindowOptions& options);

}  // namespace wb::gui
