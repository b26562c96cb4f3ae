#pragma once
// Splits a text DXF into its tag index: two lines a tag, LF or CR/LF, blanks around group codes.
#include <string_view>
#include <vector>

#include "workbench/dxf/Result.h"
#include "workbench/dxf/Tag.h"

namespace wb::dxf {

Result<std::vector<Tag>> tokenizeAscii(std::string_view bytes, std::string_view fileName);

}  // namespace wb::dxf
