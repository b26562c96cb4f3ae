// Quoted strings of the registry file: "…" with \\, \" and \xHH (control characters) escapes.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace wb::platform {

std::string quoteRegistryString(std::string_view text);

// Reads a quoted string at the start of `text` and removes it from `text`; on failure `error`
// says what is wrong.
std::optional<std::string> unquoteRegistryString(std::string_view& text, std::string& error);

}  // namespace wb::platform
