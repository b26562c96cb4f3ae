#pragma once
// The words a Hunspell dictionary lists (its .dic file, beside the .aff), in the encoding its
// .aff names with SET, as UTF-16: what the letter patterns of a language are learnt from.

#include <filesystem>
#include <functional>
#include <string_view>

namespace spelling {

// Calls `each` with every word of the list; false when the list or its encoding cannot be read.
bool ForEachDictionaryWord(const std::filesystem::path& aff, const std::function<void(std::u16string_view)>& each);

}  // namespace spelling
