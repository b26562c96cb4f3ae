#pragma once
// Loads a DXF drawing into the drawing database: header variables, text styles, blocks, and
// every entity (texts, dimensions, block references and the geometric entities modelled; the
// others kept as foreign entities with the points picking needs). The document stays beside the database, so
// that saving writes back everything the database does not model.
#include <memory>
#include <string>

#include "host/dbmain.h"
#include "workbench/dxf/Document.h"
#include "workbench/dxf/Result.h"

namespace wb::dxf {

Result<std::unique_ptr<AcDbDatabase>> loadDrawing(const std::string& path);
std::unique_ptr<AcDbDatabase> drawingFromDocument(Document doc);

}  // namespace wb::dxf
