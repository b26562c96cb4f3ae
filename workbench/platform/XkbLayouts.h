// Reading the X keyboard's layouts: XKB names them in its symbols string, e.g.
// "pc+us+ru:2+inet(evdev)+group(alt_shift_toggle)" for US English in group 1, Russian in group 2.
#pragma once
#include "workbench/platform/KeyboardBackend.h"

#include <string>
#include <string_view>
#include <vector>

namespace wb::platform {

// The layout of each group, group 1 first ("us", "ru(typewriter)"); "" for a group the string
// leaves out. Empty when it names no layout at all.
std::vector<std::string> layoutsFromXkbSymbols(std::string_view symbols);

// The system's layout id for an XKB layout: ru → 00000419, us → 00000409, ua → 00000422 and a few
// more; a variant the system has its own layout for gets that one's id, other variants their base
// layout's; anything unknown counts as US English, 00000409.
LayoutId layoutIdForXkbLayout(std::string_view layout);

}  // namespace wb::platform
