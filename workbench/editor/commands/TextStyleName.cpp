/*
 * Reads TEXTSTYLE and falls back to "Standard" when the variable is missing or holds something
 * other than a string.
 */
#include "workbench/editor/commands/TextStyleName.h"

#include "workbench/editor/Host.h"
#include "workbench/editor/SystemVariables.h"

namespace wb::editor {

std::string currentTextStyleName(Host& host)
{
    const std::optional<VarValue> name = host.variables().get("TEXTSTYLE");
    const std::string* text = name ? std::get_if<std::string>(&*name) : nullptr;
    return text ? *text : "Standard";
}

}  // namespace wb::editor
