#pragma once
// The bytes of a drawing as read. Either held in memory, or a private copy of the file on a
// local disk, mapped read-only: the copy is ours alone, so a program that rewrites the drawing in
// place, or replaces it, changes neither what we read later nor what a save copies from it; and
// its pages belong to the system's file cache, which a pass over them lets go of again instead of
// the process holding the whole drawing.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wb::dxf {

class DocumentBytes {
public:
    DocumentBytes() = default;
    explicit DocumentBytes(std::string bytes);
    // Copies `size` bytes of the open file `fd` into an unnamed file of the first local temporary
    // folder ($TMPDIR, /var/tmp, /tmp; never one that lives in memory) and maps it; nullopt when
    // none can hold it, and the caller reads the file into memory instead.
    static std::optional<DocumentBytes> privateCopyOf(int fd, std::size_t size);

    std::string_view view() const { return view_; }
    bool isPrivateCopy() const;
    // Lets go of the resident pages wholly inside [begin, end) of a private copy; the bytes stay
    // what they are, reading them again brings them back from the copy. Nothing for bytes in memory.
    void release(std::size_t begin, std::size_t end) const;

    static std::size_t pageSize();

private:
    friend class DocumentBytesWriter;
    // The bytes of an unnamed file; the mapping keeps the file once fd is closed.
    static std::optional<DocumentBytes> mapped(int fd, std::size_t size);
    struct Storage;
    std::shared_ptr<const Storage> storage_;
    std::string_view view_;
};

// The bytes of a drawing made one stretch after the other (the result of changes): into a new
// private copy, or into memory where no local folder can hold one (also when a disk fills up on
// the way).
class DocumentBytesWriter {
public:
    DocumentBytesWriter();
    ~DocumentBytesWriter();
    DocumentBytesWriter(const DocumentBytesWriter&) = delete;
    DocumentBytesWriter& operator=(const DocumentBytesWriter&) = delete;

    // False when the bytes could be kept neither on disk nor in memory.
    bool append(std::string_view bytes);
    std::size_t size() const { return size_; }
    // The bytes written; the writer is spent.
    std::optional<DocumentBytes> finish();

private:
    bool toMemory();
    int fd_ = -1;
    std::string memory_;
    std::size_t size_ = 0;
};

// Lets go of what a pass from the start towards the end of the bytes has read, a few megabytes
// behind it, so that the pass holds little more than its own place in the drawing.
class ReleaseBehind {
public:
    explicit ReleaseBehind(const DocumentBytes& bytes) : bytes_(bytes) {}
    void reached(std::size_t offset) {
        if (offset < released_ + kStep) return;
        bytes_.release(released_, offset);
        released_ = offset - offset % DocumentBytes::pageSize();
    }
    // Lets go of the rest, for a next pass to start again from the beginning.
    void passEnded() {
        bytes_.release(released_, bytes_.view().size());
        released_ = 0;
    }

private:
    static constexpr std::size_t kStep = std::size_t(4) << 20;
    const DocumentBytes& bytes_;
    std::size_t released_ = 0;
};

}  // namespace wb::dxf
