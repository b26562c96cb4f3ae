#include "corpus_files.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace corpus {

namespace {
const std::string kShared = std::string(ZENDRY_SHARED_DIR) + "/corpus/dxf";
const std::string kLibrecad = "/usr/share/librecad/library";
constexpr int kLibrecadShards = 4;
}  // namespace

std::vector<Collection> collections() {
    std::vector<Collection> out{{"fixtures", std::string(ZENDRY_SOURCE_DIR) + "/tests/workbench/dxf/data"}};
    for (const char* folder : {"ezdxf", "libredwg", "mnasoft", "qcad", "zcad"})
        out.push_back({std::string("shared_") + folder, kShared + "/" + folder});
    for (int s = 0; s < kLibrecadShards; ++s)
        out.push_back({"librecad_" + std::to_string(s), kLibrecad, s, kLibrecadShards});
    return out;
}

std::vector<std::string> filesOf(const Collection& c) {
    std::vector<std::string> all;
    std::error_code ec;
    if (!fs::is_directory(c.root, ec)) return all;
    for (const auto& entry : fs::recursive_directory_iterator(c.root, ec)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
        if (entry.is_regular_file() && ext == ".dxf") all.push_back(entry.path().string());
    }
    std::sort(all.begin(), all.end());
    std::vector<std::string> mine;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (static_cast<int>(i % c.shardCount) == c.shard) mine.push_back(all[i]);
    return mine;
}

std::string absenceOf(const Collection& c) {
    std::error_code ec;
    if (fs::is_directory(c.root, ec)) return {};
    if (c.root.starts_with(kShared))
        return "the shared DXF corpus is not beside this clone (" + c.root + "): skipped";
    return "librecad-data is not installed (" + c.root + "): skipped";
}

const char* refusalReason(const std::string& path) {
    // Written by an old dxflib: the HEADER is closed right after $HANDSEED and the remaining
    // header variables stand outside any section. ezdxf refuses them as well.
    static const char* const kBrokenHeader = "header variables outside any section";
    for (const char* name : {"misc/a3.dxf", "misc/t-part.dxf", "misc/tux.dxf", "misc/screw.dxf", "templates/empty.dxf"})
        if (path == kLibrecad + "/" + name) return kBrokenHeader;
    return nullptr;
}

}  // namespace corpus
