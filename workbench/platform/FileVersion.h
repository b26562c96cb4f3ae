// Telling whether a file changed since it was read, without reading it again: its identity and
// times as the file system reports them. A file replaced by rename gets a new identity.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace wb::platform {

struct FileVersion {
    bool exists = false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;
    bool operator==(const FileVersion&) const = default;
};

FileVersion currentFileVersion(const std::filesystem::path& file);

struct FileSnapshot {
    std::string bytes;
    FileVersion version;  // of the very file the bytes came from
    long long readAtNs = 0;
};

// Whether a file read at `readAtNs` was changed so shortly before that a second change within the
// file system's clock tick would keep the same version: then only its content can tell.
bool versionMayHideChange(const FileVersion& version, long long readAtNs);

long long nowNs();

// Reads the whole file; a missing file is an empty snapshot. On a read failure `error` names the
// file and the reason.
std::optional<FileSnapshot> readFileSnapshot(const std::filesystem::path& file, std::string& error);

}  // namespace wb::platform
