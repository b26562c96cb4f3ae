#pragma once
// Test-case names for CTest: letters and digits as they are, every other byte as its hex code,
// so that names stay stable and printable whatever bytes a case holds.

#include <cstdio>
#include <string>
#include <string_view>

inline std::string CaseName(std::string_view bytes) {
  std::string name;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
      name.push_back(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "_%02X", byte);
      name += hex;
    }
  }
  return name.empty() ? "_" : name;
}
