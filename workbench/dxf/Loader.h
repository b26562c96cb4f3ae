#pragma once
// Reading a drawing file: text or binary DXF, checked completely before anything is handed out.
#include <string>
#include <string_view>

#include "workbench/dxf/Document.h"
#include "workbench/dxf/Result.h"

namespace wb::dxf {

// Reads and indexes a file. A drawing that cannot be read whole gives one message naming the
// file, the line or byte and what was expected there; never a half-loaded document.
Result<Document> loadDocument(const std::string& path);
// The same over bytes already in memory; `fileName` is what messages call them.
Result<Document> parseDocument(std::string bytes, std::string fileName, FileStamp stamp = {});

}  // namespace wb::dxf
