// Symbol names (styles, blocks, layers) compare without regard to case, Cyrillic included.
#pragma once
#include <string>

namespace wb::db {

bool sameSymbolName(const std::string& utf8a, const std::string& utf8b);

}  // namespace wb::db
