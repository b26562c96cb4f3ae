#pragma once
// Saving a drawing with its changes: the result is read back before anything is written, a file
// someone changed on disk since it was opened is not overwritten unless asked to, and the write
// itself is atomic.
#include <string>

#include "workbench/dxf/Document.h"
#include "workbench/dxf/DocumentEdit.h"
#include "workbench/dxf/Result.h"

namespace wb::dxf {

struct SaveOptions {
    bool overwriteChangedFile = false;  // the user agreed to replace a file changed on disk
    bool keepBackup = true;
};

// Writes `edit` (or the document unchanged when edit is null) to path and returns the document
// as it now is on disk, ready for the next change.
Result<Document> saveDocument(const Document& doc, const DocumentEdit* edit, const std::string& path,
                              const SaveOptions& options = {});

// Writes a document nothing changed as it is (a copy of its bytes and the sync) and makes it
// the document of path; its index stays as it was.
Status saveUnchangedDocument(Document& doc, const std::string& path, const SaveOptions& options = {});

}  // namespace wb::dxf
