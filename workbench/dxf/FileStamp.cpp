#include "workbench/dxf/FileStamp.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace wb::dxf {

std::optional<FileStamp> stampOfFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileStamp{static_cast<std::uint64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

bool changedOnDisk(const std::string& path, const FileStamp& seen, std::string_view contentSeen) {
    auto now = stampOfFile(path);
    if (!now || now->size != seen.size) return true;
    if (now->mtimeNs == seen.mtimeNs) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes != contentSeen;
}

}  // namespace wb::dxf
