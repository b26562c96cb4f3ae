#pragma once
// Saves a database through the document it was read from: every modelled property that differs
// from what its tag encodes is rewritten in place, new objects are added with fresh handles,
// owners and subclass markers, erased ones disappear with what they own, and $HANDSEED moves
// on. A new drawing (no document) is written as AC1018 with ANSI_1251.
#include <string>

#include "host/dbmain.h"
#include "workbench/dxf/DocumentSave.h"
#include "workbench/dxf/Result.h"

namespace wb::dxf {

// Writes the drawing to path. Afterwards the database's document is the saved file, so the next
// save compares against it.
Status saveDrawing(AcDbDatabase& db, const std::string& path, const SaveOptions& options = {});
// Writes the drawing as it is now to path, without a backup, as a copy that does not become the
// drawing's file (an automatic save): the next save still compares against the file it came from.
Status writeDrawingCopy(AcDbDatabase& db, const std::string& path);

}  // namespace wb::dxf
