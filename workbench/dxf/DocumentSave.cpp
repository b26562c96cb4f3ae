#include "workbench/dxf/DocumentSave.h"

#include <filesystem>

#include "workbench/dxf/AtomicSave.h"
#include "workbench/dxf/Diagnostic.h"
#include "workbench/dxf/DocumentApply.h"

namespace wb::dxf {

namespace {

// Whether path names the file the document was read from, however either path is spelled: by the
// file's identity when it still exists, by the resolved path when it is gone.
bool isTheFileOpened(const Document& doc, const std::string& path) {
    if (doc.fileName().empty()) return false;
    if (auto now = stampOfFile(path)) {
        if (now->sameFileAs(doc.stamp())) return true;
        auto opened = stampOfFile(doc.fileName());
        return opened && now->sameFileAs(*opened);
    }
    std::error_code ec;
    std::error_code ec2;
    auto a = std::filesystem::weakly_canonical(path, ec);
    auto b = std::filesystem::weakly_canonical(doc.fileName(), ec2);
    return !ec && !ec2 && a == b;
}

Status refuseOverwritingChangedFile(const Document& doc, const std::string& path, const SaveOptions& options) {
    if (!options.overwriteChangedFile && doc.stamp().knowsFile() && isTheFileOpened(doc, path) &&
        changedOnDisk(path, doc.stamp(), doc.bytes()))
        return errorInFile(path, "not saved: the file was changed on disk since it was opened; "
                                 "save again with force to overwrite it");
    return success();
}

}  // namespace

Result<Document> saveDocument(const Document& doc, const DocumentEdit* edit, const std::string& path,
                              const SaveOptions& options) {
    auto reread = edit ? applyEdit(*edit, path) : Result<Document>(doc);
    if (!reread)
        return errorInFile(path, "not saved: the changes would make a drawing that cannot be read back (" +
                                     reread.error().message + ")");
    if (auto refused = refuseOverwritingChangedFile(doc, path, options); !refused) return refused.error();
    doc.releaseResident();
    const Document& result = *reread;
    auto written = [&result](std::size_t begin, std::size_t end) { result.releaseResident(begin, end); };
    auto saved = saveAtomically(path, reread->bytes(), options.keepBackup, BackupBy::LinkOrCopy, written);
    if (!saved) return saved.error();
    reread->restamp(path, stampOfFile(path).value_or(FileStamp{reread->bytes().size(), 0}));
    return reread;
}

Status saveUnchangedDocument(Document& doc, const std::string& path, const SaveOptions& options) {
    if (auto refused = refuseOverwritingChangedFile(doc, path, options); !refused) return refused.error();
    doc.releaseResident();
    auto written = [&doc](std::size_t begin, std::size_t end) { doc.releaseResident(begin, end); };
    if (auto saved = saveAtomically(path, doc.bytes(), options.keepBackup, BackupBy::LinkOrCopy, written); !saved)
        return saved.error();
    doc.restamp(path, stampOfFile(path).value_or(FileStamp{doc.bytes().size(), 0}));
    return success();
}

}  // namespace wb::dxf
