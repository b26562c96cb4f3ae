// "Select objects:" as the host family asks it for editing commands: the pick-first set when
// there is one; otherwise picks with the pick box, a window from two corners (left to right:
// what lies wholly inside; right to left: what it crosses), ALL and Last, until Enter. Entities
// of locked layers are left out, with a word saying how many.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "host/dbid.h"

namespace wb::editor {

class Host;

// The entities chosen, or nothing when the selection was cancelled.
std::optional<std::vector<AcDbObjectId>> selectObjects(Host& host, const std::string& prompt = "\nSelect objects: ");

}  // namespace wb::editor
