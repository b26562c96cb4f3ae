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

Result<std::string> readWholeFile(const std::string& path, FileStamp& stamp) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errorInFile(path, std::string("cannot open: ") + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int err = errno;
        ::close(fd);
        return errorInFile(path, S_ISDIR(st.st_mode) ? "is a folder, not a drawing file"
                                                     : std::string("cannot read: ") + std::strerror(err));
    }
    if (static_cast<std::uint64_t>(st.st_size) > std::numeric_limits<std::uint32_t>::max()) {
        ::close(fd);
        return errorInFile(path, "the file is larger than 4 GiB, which this reader does not handle");
    }
    stamp = stampFrom(st);
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            int err = errno;
            ::close(fd);
            return errorInFile(path, std::string("cannot read: ") + std::strerror(err));
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

Result<Document> index(std::string bytes, std::string fileName, FileStamp stamp) {
    if (bytes.empty()) return errorInFile(fileName, "the file is empty: expected a DXF drawing");
    const bool binary = isBinaryDxf(bytes);
    Format format = binary ? binaryFormatOf(bytes) : Format::Ascii;
    auto tags = binary ? tokenizeBinary(bytes, fileName) : tokenizeAscii(bytes, fileName);
    if (!tags) return tags.error();
    TagView view(bytes, format, *tags);
    auto structure = indexStructure(view, format, fileName);
    if (!structure) return structure.error();
    return Document(std::move(fileName), std::move(bytes), format, std::move(tags).value(),
                    std::move(structure).value(), stamp);
}

}  // namespace

Result<Document> parseDocument(std::string bytes, std::string fileName, FileStamp stamp) {
    const std::string nameForMessages = fileName;
    try {
        return index(std::move(bytes), std::move(fileName), stamp);
    } catch (const std::bad_alloc&) {
        return errorInFile(nameForMessages, "not enough memory to read the drawing");
    }
}

Result<Document> loadDocument(const std::string& path) {
    try {
        FileStamp stamp;
        auto bytes = readWholeFile(path, stamp);
        if (!bytes) return bytes.error();
        stamp.size = bytes->size();
        return index(std::move(bytes).value(), path, stamp);
    } catch (const std::bad_alloc&) {
        return errorInFile(path, "not enough memory to read the drawing");
    }
}

}  // namespace wb::dxf
