// Keywords answered at prompts: a keyword is taken by any leading part of it, without regard to
// case and with the "_" of the global spelling ("w", "Win", "_Window" are all Window).
#pragma once
#include <initializer_list>
#include <string>

namespace wb::editor {

// The keyword the answer names, or an empty string when it names none.
std::string matchKeyword(const std::string& answer, std::initializer_list<const char*> keywords);

}  // namespace wb::editor
