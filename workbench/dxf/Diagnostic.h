#pragma once
// The one message a refused drawing gets: the file, where in it, and what was expected there.
#include <cstddef>
#include <string>
#include <string_view>

#include "workbench/dxf/Result.h"

namespace wb::dxf {

Error errorAtLine(std::string_view fileName, std::size_t line, std::string_view what);
Error errorAtByte(std::string_view fileName, std::size_t offset, std::string_view what);
Error errorInFile(std::string_view fileName, std::string_view what);

}  // namespace wb::dxf
