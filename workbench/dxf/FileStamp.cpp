#include "workbench/dxf/FileStamp.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <vector>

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
    std::vector<char> buffer(1 << 20);
    while (!contentSeen.empty()) {
        in.read(buffer.data(), static_cast<std::streamsize>(std::min(buffer.size(), contentSeen.size())));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0 || contentSeen.substr(0, got) != std::string_view(buffer.data(), got)) return true;
        contentSeen.remove_prefix(got);
    }
    return in.peek() != std::ifstream::traits_type::eof();
}

}  // namespace wb::dxf
