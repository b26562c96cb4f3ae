#include "workbench/dxf/FileStamp.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace wb::dxf {

FileStamp stampFrom(const struct stat& st) {
    return FileStamp{static_cast<std::uint64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                     static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

std::optional<FileStamp> stampOfFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return stampFrom(st);
}

bool changedOnDisk(const std::string& path, const FileStamp& seen, std::string_view contentSeen) {
    auto now = stampOfFile(path);
    if (!now || now->size != seen.size) return true;
    // Another program may have replaced the file by a new one of the same size and time.
    if (now->mtimeNs == seen.mtimeNs && now->sameFileAs(seen)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes != contentSeen;
}

}  // namespace wb::dxf
