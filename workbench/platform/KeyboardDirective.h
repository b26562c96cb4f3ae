// The session directive that sets the test keyboard:
//   @keyboard caps=on|off|held num=on|off|held layout=KLID layouts=KLID,KLID
// Any of the settings, in any order. "held" is a lock that is on with its key still down (the state
// right after pressing it). layouts= replaces the installed layouts, the first active; layout=
// makes one active and first in the list, installing it when it is not yet there. KLID is eight
// hexadecimal digits such as 00000419.
#pragma once
#include "workbench/platform/DirectiveError.h"
#include "workbench/platform/SettableKeyboard.h"

#include <optional>
#include <string_view>

namespace wb::platform {

// `arguments` is the line after "@keyboard". Changes nothing when it returns an error.
std::optional<DirectiveError> applyKeyboardDirective(SettableKeyboard& keyboard, std::string_view arguments);

// The same on the process's keyboard; an error when that is a real display's keyboard.
std::optional<DirectiveError> applyKeyboardDirective(std::string_view arguments);

}  // namespace wb::platform
