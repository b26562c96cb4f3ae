// Keys as a script names them: an optional chain of modifiers (Shift+, Ctrl+, Alt+) and a key —
// Enter, Escape (Esc), Tab, Backspace, Delete (Del), Insert, Space, Left, Right, Up, Down, Home,
// End, PageUp, PageDown, F1 … F12, or a single letter or digit. Names ignore case.
#pragma once
#include <Qt>
#include <optional>
#include <string>

namespace wb::input {

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

std::optional<KeyPress> parseKey(const std::string& keys);

}  // namespace wb::input
