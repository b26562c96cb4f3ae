// Replacing a file so that readers see either the old or the new content, never a part: the text
// goes to a temporary file beside it, which is then renamed over the old one.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wb::platform {

// Creates missing folders above `file`. Keeps the old file's permissions. Returns the reason,
// naming the file, when the file could not be written; the old file is then untouched.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace wb::platform
