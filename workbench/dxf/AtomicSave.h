#pragma once
// Writing a drawing file so that a failure never damages what is on disk: the bytes go to a
// temporary file in the same folder, are flushed to the disk, and only then take the file's
// name; the previous file stays beside it as NAME.bak. A symbolic link is saved through, to the
// file it names, and stays a link.
#include <functional>
#include <string>
#include <string_view>

#include "workbench/dxf/Result.h"

namespace wb::dxf {

// "plan.dxf" -> "plan.bak", as CAD programs name the previous version of a drawing; a drawing
// that is itself named *.bak keeps its previous version as "plan.bak.bak", never as itself.
std::string backupPathFor(const std::string& path);
// The file a path finally names once symbolic links are followed (the path itself when it is not
// a link, or names nothing yet).
Result<std::string> finalTargetOf(const std::string& path);
// The previous version is kept as a second name of the old file, or as a copy where the file
// system has no hard links (or `how` asks for one).
enum class BackupBy { LinkOrCopy, Copy };
// `written` hears of each stretch of the bytes once it is in the file (a few megabytes at a time).
Status saveAtomically(const std::string& path, std::string_view bytes, bool keepBackup = true,
                      BackupBy how = BackupBy::LinkOrCopy,
                      const std::function<void(std::size_t begin, std::size_t end)>& written = {});

}  // namespace wb::dxf
