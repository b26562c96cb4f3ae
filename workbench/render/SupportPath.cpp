#include "workbench/render/SupportPath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace wb::render {

namespace fs = std::filesystem;

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> findInFolder(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    const fs::path exact = folder / name;
    if (fs::is_regular_file(exact, ec))
        return exact.string();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (sameIgnoringCase(it->path().filename().string(), name) && it->is_regular_file(ec))
            return it->path().string();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findFontFile(const std::vector<std::string>& folders, const std::string& fileName,
                                        const std::string& defaultExtension)
{
    if (fileName.empty())
        return std::nullopt;
    std::string portable = fileName;  // drawings made on Windows name folders with backslashes
    std::replace(portable.begin(), portable.end(), '\\', '/');
    const fs::path given(portable);
    std::vector<std::string> names{given.filename().string()};
    if (!given.has_extension())
        names.push_back(names.front() + defaultExtension);

    std::error_code ec;
    if (given.has_parent_path())
        for (const std::string& name : names)
            if (const auto found = findInFolder(given.parent_path(), name))
                return found;
    for (const std::string& folder : folders)
        for (const std::string& name : names)
            if (const auto found = findInFolder(folder, name))
                return found;
    return std::nullopt;
}

std::vector<std::string> installedDataFolders()
{
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    const fs::path prefix = executable.parent_path().parent_path();
    std::vector<std::string> folders;
    for (const fs::path& candidate : {prefix / "data", prefix / "share" / "zendry"})
        if (fs::is_directory(candidate, ec))
            folders.push_back(candidate.string());
    return folders;
}

}  // namespace wb::render
