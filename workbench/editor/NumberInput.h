// Numbers typed at prompts: the whole answer must be the number, with "." as the decimal point
// whatever the user's locale.
#pragma once
#include <optional>
#include <string_view>

namespace wb::editor {

std::optional<double> parseReal(std::string_view text);
std::optional<int> parseInteger(std::string_view text);

}  // namespace wb::editor
