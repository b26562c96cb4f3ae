// Reading and writing drawing files: the one place the DXF layer is plugged into the editor.
#pragma once
#include <memory>
#include <optional>
#include <string>

class AcDbDatabase;

namespace wb::editor {

// The drawing in the file, or nothing with `error` naming the file and what is wrong.
std::unique_ptr<AcDbDatabase> loadDrawing(const std::string& path, std::string& error);
// Nothing on success, else what went wrong; a failed save leaves the file as it was. A drawing
// whose file was changed on disk since it was opened is not written over unless `force`.
std::optional<std::string> saveDrawing(AcDbDatabase& drawing, const std::string& path, bool force = false);
// A copy of the drawing as it is now (an automatic save); the drawing's own file stays its file.
std::optional<std::string> saveDrawingCopy(AcDbDatabase& drawing, const std::string& path);

}  // namespace wb::editor
