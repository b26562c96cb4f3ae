#pragma once
// What a drawing file looked like when it was read, to notice that someone changed it on disk
// before we write over it, and which file it was, however its path is spelled.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace wb::dxf {

struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t mtimeNs = 0;
    // The file's identity; 0/0 for a drawing that was never on disk.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool knowsFile() const { return device != 0 || inode != 0; }
    bool sameFileAs(const FileStamp& other) const {
        return knowsFile() && device == other.device && inode == other.inode;
    }
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp stampFrom(const struct stat& st);
// The stamp of the file as it is now, links followed; nullopt when it does not exist.
std::optional<FileStamp> stampOfFile(const std::string& path);
// True when the file at path no longer holds `contentSeen`, the bytes read when `seen` was taken.
// A file that was only touched (same bytes, newer time) counts as unchanged; a file that is gone
// counts as changed.
bool changedOnDisk(const std::string& path, const FileStamp& seen, std::string_view contentSeen);

}  // namespace wb::dxf
