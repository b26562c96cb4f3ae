// Text crossing the host boundary: the add-on speaks Windows-1251, the database holds UTF-8.
// A character Windows-1251 cannot hold crosses as the host's \U+XXXX escape, so nothing is lost;
// an escape coming from the add-on becomes the character again.
#pragma once
#include <string>
#include <string_view>

namespace wb::db {

std::string cp1251ToUtf8(std::string_view cp1251);
std::string utf8ToCp1251(std::string_view utf8);

}  // namespace wb::db
