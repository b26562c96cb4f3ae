// The host's own commands (REGEN, ZOOM, UCS, U, REDO, ARXLOAD, ARXUNLOAD): not in the command
// stack, so no module can remove them, but found by the same names and prefixes.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wb::editor {

struct BuiltinCommand {
    std::string name;
    std::function<void()> run;
    bool undoGroup = true;        // U and REDO work on the groups and make none
    bool keepsPickFirst = false;  // display commands leave the selection alone
};

class BuiltinCommands {
public:
    void add(BuiltinCommand command) { m_commands.push_back(std::move(command)); }
    const BuiltinCommand* find(std::string_view name) const;
    const std::vector<BuiltinCommand>& all() const { return m_commands; }

private:
    std::vector<BuiltinCommand> m_commands;
};

}  // namespace wb::editor
