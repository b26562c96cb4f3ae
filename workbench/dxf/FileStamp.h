#pragma once
// What a drawing file looked like when it was read, to notice that someone changed it on disk
// before we write over it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wb::dxf {

struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t mtimeNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file as it is now; nullopt when it does not exist.
std::optional<FileStamp> stampOfFile(const std::string& path);
// True when the file at path no longer holds `contentSeen`, the bytes read when `seen` was taken.
// A file that was only touched (same bytes, newer time) counts as unchanged; a file that is gone
// counts as changed.
bool changedOnDisk(const std::string& path, const FileStamp& seen, std::string_view contentSeen);

}  // namespace wb::dxf
