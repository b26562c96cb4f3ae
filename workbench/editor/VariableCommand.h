// A system variable's name typed as a command: shows the value and asks for a new one
// ("Enter new value for TEXTSIZE <2.5000>: "); Enter keeps it, a refused value is explained and
// asked again. A read-only variable is only shown.
#pragma once
#include <optional>
#include <string>

#include "workbench/editor/SystemVariables.h"

namespace wb::editor {

class Host;

void runVariableCommand(Host& host, const std::string& name);

// A value as the command line shows it: reals and points in the drawing's units and precision.
std::string showVariable(const VarValue& value, int units, int precision);
// A typed value for a variable of the type; nothing when the text is not one.
std::optional<VarValue> parseVariable(VarType type, const std::string& text);

}  // namespace wb::editor
