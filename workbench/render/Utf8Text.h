// UTF-8 of the database as characters and back; a malformed sequence becomes U+FFFD, never
// lost silently.
#pragma once
#include <string>
#include <string_view>

namespace wb::render {

std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);

}  // namespace wb::render
