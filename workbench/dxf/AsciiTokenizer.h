#pragma once
// Splits a text DXF into its tag index: two lines a tag, LF or CR/LF, blanks around group codes.
#include <string_view>
#include <vector>

#include "workbench/dxf/DocumentBytes.h"
#include "workbench/dxf/Result.h"
#include "workbench/dxf/Tag.h"

namespace wb::dxf {

// `behind`, when given, lets go of the bytes the pass has left behind.
Result<TagTable> tokenizeAscii(std::string_view bytes, std::string_view fileName,
                                       ReleaseBehind* behind = nullptr);

}  // namespace wb::dxf
