// Opens a document with a viewer found on PATH, started directly with the file as its one
// argument — no command shell ever reads the name. Help files (.chm) go to a CHM viewer (xchm,
// then kchmviewer) when one is installed; everything else, and .chm without one, to xdg-open.
#pragma once
#include "workbench/platform/DocumentOpener.h"

#include <optional>

namespace wb::platform {

class DesktopOpener final : public DocumentOpener {
public:
    OpenOutcome open(const OpenRequest& request) override;
};

// The viewer program DesktopOpener would start for `file`, if any is installed.
std::optional<std::filesystem::path> viewerFor(const std::filesystem::path& file);

}  // namespace wb::platform
