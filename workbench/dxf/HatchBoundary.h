#pragma once
// A hatch's boundary, seed points and pattern lines as the file has them, carried through the
// placement the hatch was given after it was read: points placed, offsets turned, lengths
// scaled, arc angles turned. Only the values that change are rewritten.
#include <cstddef>

#include "workbench/db/Transform.h"
#include "workbench/dxf/DocumentEdit.h"

namespace wb::dxf {

void placeHatchBoundary(DocumentEdit& edit, std::size_t record, const wb::db::Transform& placement);

}  // namespace wb::dxf
