#pragma once
// UTF-8 and UTF-16, the two forms text takes here: the dictionaries and drawings speak UTF-8,
// the text line and the positions of words UTF-16. Malformed input becomes U+FFFD.

#include <string>
#include <string_view>

namespace spelling {

std::u16string Utf16FromUtf8(std::string_view utf8);
std::string Utf8FromUtf16(std::u16string_view utf16);

}  // namespace spelling
