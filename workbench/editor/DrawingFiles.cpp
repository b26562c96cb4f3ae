/*
 * Passes loading, saving and copying on to the DXF layer and turns its results into plain
 * pointers, optionals and message texts, so that callers need not know that layer's result types.
 */
#include "workbench/editor/DrawingFiles.h"

#include "host/dbmain.h"
#include "workbench/dxf/DrawingReader.h"
#include "workbench/dxf/DrawingWriter.h"

namespace wb::editor {

std::unique_ptr<AcDbDatabase> loadDrawing(const std::string& path, std::string& error)
{
    auto drawing = wb::dxf::loadDrawing(path);
    if (!drawing) {
        // Set on failure alone; after a successful load `error` still holds what the caller put
        // there.
        error = drawing.error().message;
        return nullptr;
    }
    return std::move(drawing).value();
}

std::optional<std::string> saveDrawing(AcDbDatabase& drawing, const std::string& path, bool force)
{
    auto saved = wb::dxf::saveDrawing(drawing, path, wb::dxf::SaveOptions{.overwriteChangedFile = force});
    if (!saved)
        return saved.error().message;
    return std::nullopt;
}

std::optional<std::string> saveDrawingCopy(AcDbDatabase& drawing, const std::string& path)
{
    auto written = wb::dxf::writeDrawingCopy(drawing, path);
    if (!written)
        return written.error().message;
    return std::nullopt;
}

}  // namespace wb::editor
