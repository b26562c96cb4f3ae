#pragma once
// Splits a binary DXF ("AutoCAD Binary DXF" sentinel) into its tag index. R12 files use one-byte
// group codes, later ones two-byte codes; each value's width follows from its group code.
#include <string_view>
#include <vector>

#include "workbench/dxf/DocumentBytes.h"
#include "workbench/dxf/Result.h"
#include "workbench/dxf/Tag.h"

namespace wb::dxf {

inline constexpr std::string_view kBinarySentinel{"AutoCAD Binary DXF\r\n\x1a\0", 22};

bool isBinaryDxf(std::string_view bytes);
// The group-code width of a binary DXF, seen from its first tag.
Format binaryFormatOf(std::string_view bytes);
// `behind`, when given, lets go of the bytes the pass has left behind.
Result<TagTable> tokenizeBinary(std::string_view bytes, std::string_view fileName,
                                        ReleaseBehind* behind = nullptr);
// The same with the group-code width given rather than seen from the first tag.
Result<TagTable> tokenizeBinary(std::string_view bytes, std::string_view fileName, Format format,
                                        ReleaseBehind* behind = nullptr);

}  // namespace wb::dxf
