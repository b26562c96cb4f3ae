// Finding font files the way the host family does: by name on a list of folders, with names
// compared without regard to letter case ("Qpx.shx" finds qpx.shx), and ".shx" understood
// when a style names its font without an extension.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace wb::render {

// The first file in `folders` whose name matches `fileName` ignoring case; when `fileName`
// has no extension, `defaultExtension` is tried as well. A path with folders is tried as given.
std::optional<std::string> findFontFile(const std::vector<std::string>& folders, const std::string& fileName,
                                        const std::string& defaultExtension);

// The data folders of this installation (the build tree's data/ or the install's share/zendry),
// found relative to the running executable.
std::vector<std::string> installedDataFolders();

}  // namespace wb::render
