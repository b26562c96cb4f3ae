/*
 * Finds a host command by symbol-name comparison, first added first; the pointer holds until the
 * next add.
 */
#include "workbench/editor/BuiltinCommands.h"

#include "workbench/db/SymbolName.h"

namespace wb::editor {

const BuiltinCommand* BuiltinCommands::find(std::string_view name) const
{
    for (const BuiltinCommand& c : m_commands)
        if (db::sameSymbolName(c.name, std::string(name)))
            return &c;
    return nullptr;
}

}  // namespace wb::editor
