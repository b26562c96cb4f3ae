#pragma once
// The tooltips of the panel's toolbar buttons, asked for by command id when the pointer rests on
// a button.

#include <string_view>

// The tooltip of a toolbar command, in Windows-1251; the empty text for any other id (also 0).
std::string_view ToolbarTipText(int commandId);
