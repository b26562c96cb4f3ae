#include "workbench/dxf/Loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <new>

#include "workbench/dxf/AsciiTokenizer.h"
#include "workbench/dxf/BinaryTokenizer.h"
#include "workbench/dxf/Diagnostic.h"

namespace wb::dxf {

namespace {

Result<std::string> readIntoMemory(int fd, std::size_t size, const std::string& path) {
    std::string bytes;
    bytes.resize(size);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errorInFile(path, std::string("cannot read: ") + std::strerror(errno));
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

// The file's bytes as a private copy where a local disk can hold one, in memory otherwise. A file
// another program is still writing (its size or time moved while it was read) is read again, and
// refused when it does not hold still.
Result<DocumentBytes> readWholeFile(const std::string& path, FileStamp& stamp) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errorInFile(path, std::string("cannot open: ") + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int err = errno;
        return errorInFile(path, S_ISDIR(st.st_mode) ? "is a folder, not a drawing file"
                                                     : std::string("cannot read: ") + std::strerror(err));
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (static_cast<std::uint64_t>(st.st_size) > std::numeric_limits<std::uint32_t>::max())
            return errorInFile(path, "the file is larger than 4 GiB, which this reader does not handle");
        stamp = stampFrom(st);
        const auto size = static_cast<std::size_t>(st.st_size);
        std::optional<DocumentBytes> bytes = DocumentBytes::privateCopyOf(fd, size);
        if (!bytes) {
            auto inMemory = readIntoMemory(fd, size, path);
            if (!inMemory) return inMemory.error();
            bytes = DocumentBytes(std::move(inMemory).value());
        }
        struct stat after {};
        if (::fstat(fd, &after) != 0) return errorInFile(path, std::string("cannot read: ") + std::strerror(errno));
        if (stampFrom(after) == stamp && bytes->view().size() == size) return std::move(*bytes);
        st = after;
    }
    return errorInFile(path, "another program is still writing the file; open it again once it is complete");
}

Result<Document> index(DocumentBytes storage, std::string fileName, FileStamp stamp) {
    std::string_view bytes = storage.view();
    if (bytes.empty()) return errorInFile(fileName, "the file is empty: expected a DXF drawing");
    const bool binary = isBinaryDxf(bytes);
    Format format = binary ? binaryFormatOf(bytes) : Format::Ascii;
    ReleaseBehind tokenized(storage);
    auto tags = binary ? tokenizeBinary(bytes, fileName, &tokenized) : tokenizeAscii(bytes, fileName, &tokenized);
    if (!tags) return tags.error();
    storage.release(0, bytes.size());
    TagView view(bytes, format, *tags);
    ReleaseBehind indexed(storage);
    auto structure = indexStructure(view, format, fileName, &indexed);
    if (!structure) return structure.error();
    Document doc(std::move(fileName), std::move(storage), format, std::move(tags).value(),
                 std::move(structure).value(), stamp);
    // Reading the drawing goes over it again, a record after the other.
    doc.releaseResident();
    return doc;
}

}  // namespace

Result<Document> parseDocument(std::string bytes, std::string fileName, FileStamp stamp) {
    const std::string nameForMessages = fileName;
    try {
        return index(DocumentBytes(std::move(bytes)), std::move(fileName), stamp);
    } catch (const std::bad_alloc&) {
        return errorInFile(nameForMessages, "not enough memory to read the drawing");
    }
}

Result<Document> loadDocument(const std::string& path) {
    try {
        FileStamp stamp;
        auto bytes = readWholeFile(path, stamp);
        if (!bytes) return bytes.error();
        return index(std::move(bytes).value(), path, stamp);
    } catch (const std::bad_alloc&) {
        return errorInFile(path, "not enough memory to read the drawing");
    }
}

}  // namespace wb::dxf
