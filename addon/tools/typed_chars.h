#pragma once
// The characters a key press types, as an edit control receives them: Ctrl with a letter types
// the control code of that letter (Ctrl+C 3, Ctrl+V 22, Ctrl+X 24), Backspace types code 8.
// Enter, Tab, Escape and Delete are keys that the dialog or the control handles: they type
// nothing, and neither do keys without text (arrows, Home, function keys).

#include <QKeyEvent>
#include <string>

std::u32string TypedChars(const QKeyEvent& event);
