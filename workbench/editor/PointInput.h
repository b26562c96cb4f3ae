// Points typed at prompts, in the current UCS: "x,y" or "x,y,z"; "dist<angle" (degrees,
// counter-clockwise from the X axis); "@dx,dy[,dz]" and "@dist<angle" from the last point; "@"
// alone is the last point.
#pragma once
#include <optional>
#include <string_view>

#include "host/gept3d.h"

namespace wb::editor {

std::optional<AcGePoint3d> parsePoint(std::string_view text, const AcGePoint3d& lastPoint);

}  // namespace wb::editor
