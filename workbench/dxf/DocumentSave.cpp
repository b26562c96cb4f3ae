#include "workbench/dxf/DocumentSave.h"

#include "workbench/dxf/AtomicSave.h"
#include "workbench/dxf/Diagnostic.h"
#include "workbench/dxf/DocumentApply.h"

namespace wb::dxf {

Result<Document> saveDocument(const Document& doc, const DocumentEdit* edit, const std::string& path,
                              const SaveOptions& options) {
    auto reread = edit ? applyEdit(*edit, path) : Result<Document>(doc);
    if (!reread)
        return errorInFile(path, "not saved: the changes would make a drawing that cannot be read back (" +
                                     reread.error().message + ")");
    const bool sameFile = path == doc.fileName();
    if (sameFile && !options.overwriteChangedFile && doc.stamp().size != 0 &&
        changedOnDisk(path, doc.stamp(), doc.bytes()))
        return errorInFile(path, "not saved: the file was changed on disk since it was opened; "
                                 "save again with force to overwrite it");
    auto saved = saveAtomically(path, reread->bytes(), options.keepBackup);
    if (!saved) return saved.error();
    reread->restamp(path, stampOfFile(path).value_or(FileStamp{reread->bytes().size(), 0}));
    return reread;
}

}  // namespace wb::dxf
