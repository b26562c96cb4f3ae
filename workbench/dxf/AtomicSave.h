#pragma once
// Writing a drawing file so that a failure never damages what is on disk: the bytes go to a
// temporary file in the same folder, are flushed to the disk, and only then take the file's
// name; the previous file stays beside it as NAME.bak.
#include <string>
#include <string_view>

#include "workbench/dxf/Result.h"

namespace wb::dxf {

// "plan.dxf" -> "plan.bak", as CAD programs name the previous version of a drawing.
std::string backupPathFor(const std::string& path);
Status saveAtomically(const std::string& path, std::string_view bytes, bool keepBackup = true);

}  // namespace wb::dxf
