#include "workbench/dxf/DocumentBytes.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <variant>
#include <vector>

namespace wb::dxf {

namespace {

struct Mapping {
    void* address = nullptr;
    std::size_t size = 0;
    Mapping(void* a, std::size_t s) : address(a), size(s) {}
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    ~Mapping() { ::munmap(address, size); }
};

// A copy in a folder that lives in memory would only move the drawing from the process to the
// system's memory: there the bytes stay in the process instead, where they are counted.
bool onLocalDisk(const char* folder) {
    struct statfs fs {};
    if (::statfs(folder, &fs) != 0) return false;
    return fs.f_type != TMPFS_MAGIC && fs.f_type != RAMFS_MAGIC;
}

int unnamedFileIn(const char* folder) {
    int fd = ::open(folder, O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    // A file system without unnamed files: a named one, unlinked at once.
    std::string name = std::string(folder) + "/.zendry-drawing-XXXXXX";
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(name.c_str());
    return fd;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The kernel copies without the bytes passing through the process (and shares the blocks where
// the file system can); where it cannot, through a buffer.
bool copyInto(int to, int from, std::size_t size) {
    std::size_t done = 0;
    loff_t in = 0, out = 0;
    while (done < size) {
        ssize_t n = ::copy_file_range(from, &in, to, &out, size - done, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done == size) return true;
    std::vector<char> buffer(1 << 20);
    while (done < size) {
        ssize_t n = ::pread(from, buffer.data(), std::min(buffer.size(), size - done), static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || !writeAll(to, buffer.data(), static_cast<std::size_t>(n))) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// An unnamed file in the first local temporary folder that `fill` manages to fill, or -1.
template <typename Fill>
int filledPrivateFile(Fill fill) {
    std::vector<const char*> folders;
    if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp) folders.push_back(tmp);
    folders.push_back("/var/tmp");
    folders.push_back("/tmp");
    for (const char* folder : folders) {
        if (!onLocalDisk(folder)) continue;
        int fd = unnamedFileIn(folder);
        if (fd < 0) continue;
        if (fill(fd)) return fd;
        ::close(fd);  // a full disk, most likely: try the next folder
    }
    return -1;
}

}  // namespace

struct DocumentBytes::Storage {
    template <typename... Args>
    explicit Storage(Args&&... args) : held(std::forward<Args>(args)...) {}
    std::variant<std::string, Mapping> held;
};

DocumentBytes::DocumentBytes(std::string bytes) {
    auto storage = std::make_shared<Storage>(std::in_place_type<std::string>, std::move(bytes));
    view_ = std::get<std::string>(storage->held);
    storage_ = std::move(storage);
}

std::optional<DocumentBytes> DocumentBytes::mapped(int fd, std::size_t size) {
    void* address = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    if (address == MAP_FAILED) return std::nullopt;
    DocumentBytes bytes;
    bytes.view_ = std::string_view(static_cast<const char*>(address), size);
    bytes.storage_ = std::make_shared<Storage>(std::in_place_type<Mapping>, address, size);
    return bytes;
}

std::optional<DocumentBytes> DocumentBytes::privateCopyOf(int fd, std::size_t size) {
    if (size == 0) return std::nullopt;
    int copy = filledPrivateFile([&](int to) { return copyInto(to, fd, size); });
    if (copy < 0) return std::nullopt;
    auto bytes = mapped(copy, size);
    ::close(copy);
    return bytes;
}

bool DocumentBytes::isPrivateCopy() const {
    return storage_ && std::holds_alternative<Mapping>(storage_->held);
}

std::size_t DocumentBytes::pageSize() {
    static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return page;
}

void DocumentBytes::release(std::size_t begin, std::size_t end) const {
    if (!isPrivateCopy()) return;
    const std::size_t page = pageSize();
    end = std::min(end, view_.size());
    std::size_t first = (begin + page - 1) / page * page;
    // The last partial page goes too when the range reaches the end of the bytes.
    std::size_t last = end == view_.size() ? end : end / page * page;
    if (last <= first) return;
    ::madvise(const_cast<char*>(view_.data()) + first, last - first, MADV_DONTNEED);
}

DocumentBytesWriter::DocumentBytesWriter() : fd_(filledPrivateFile([](int) { return true; })) {}

DocumentBytesWriter::~DocumentBytesWriter() {
    if (fd_ >= 0) ::close(fd_);
}

bool DocumentBytesWriter::append(std::string_view bytes) {
    if (fd_ >= 0 && !writeAll(fd_, bytes.data(), bytes.size()) && !toMemory()) return false;
    if (fd_ < 0) memory_.append(bytes);
    size_ += bytes.size();
    return true;
}

// The disk filled up (or failed): what it holds so far moves into memory.
bool DocumentBytesWriter::toMemory() {
    memory_.resize(size_);
    std::size_t done = 0;
    while (done < size_) {
        ssize_t n = ::pread(fd_, memory_.data() + done, size_ - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd_);
    fd_ = -1;
    return true;
}

std::optional<DocumentBytes> DocumentBytesWriter::finish() {
    if (fd_ >= 0 && size_ > 0) {
        if (auto bytes = DocumentBytes::mapped(fd_, size_)) return bytes;
        if (!toMemory()) return std::nullopt;
    }
    return DocumentBytes(std::move(memory_));
}

}  // namespace wb::dxf
