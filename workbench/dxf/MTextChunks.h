#pragma once
// MTEXT contents as DXF stores them: 250-byte chunks in group 3, the rest in group 1. A chunk
// never cuts a character, an escape or a caret pair, and never ends on '^'.
#include <vector>

#include "workbench/dxf/TagWriter.h"
#include "workbench/dxf/TextCodec.h"

namespace wb::dxf {

inline constexpr std::size_t kMTextChunkBytes = 250;

std::vector<NewTag> mtextContentTags(const EncodedText& text);

}  // namespace wb::dxf
