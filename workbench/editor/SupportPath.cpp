#include "workbench/editor/SupportPath.h"

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "workbench/platform/ProcessRegistry.h"

#if !defined(ZENDRY_DATA_DIR_REL) || !defined(ZENDRY_INSTALLED_DATA_DIR_REL)
#error "ZENDRY_DATA_DIR_REL and ZENDRY_INSTALLED_DATA_DIR_REL name the data folder of a build tree and of an install, relative to the executable's folder"
#endif

namespace wb::editor {
namespace {

namespace fs = std::filesystem;

constexpr const char* SETTINGS_KEY = "HKEY_CURRENT_USER\\SOFTWARE\\Zendry";
constexpr const char* SUPPORT_PATH_VALUE = "SupportPath";

std::vector<fs::path> splitFolders(const std::string& list, char separator)
{
    std::vector<fs::path> out;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(separator, start), list.size());
        if (end > start)
            out.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::vector<fs::path> settingsFolders()
{
    const auto value = platform::processRegistry().value(SETTINGS_KEY, SUPPORT_PATH_VALUE);
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? splitFolders(*text, ';') : std::vector<fs::path>{};
}

bool isRegularFile(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

fs::path SupportPath::dataFolder()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    const fs::path buildTree = (exe.parent_path() / ZENDRY_DATA_DIR_REL).lexically_normal();
    if (fs::is_directory(buildTree, ec))
        return buildTree;
    return (exe.parent_path() / ZENDRY_INSTALLED_DATA_DIR_REL).lexically_normal();
}

void SupportPath::addFolder(const fs::path& folder)
{
    m_added.push_back(fs::absolute(folder));
    if (m_changed)
        m_changed();
}

void SupportPath::setDrawingFolder(fs::path folder)
{
    m_drawingFolder = std::move(folder);
    if (m_changed)
        m_changed();
}

std::vector<fs::path> SupportPath::trustedFolders() const
{
    std::vector<fs::path> out;
    if (const fs::path data = dataFolder(); !data.empty())
        out.push_back(data);
    if (const char* env = std::getenv("ZENDRY_SUPPORT"))
        for (const fs::path& p : splitFolders(env, ':'))
            out.push_back(p);
    for (const fs::path& p : settingsFolders())
        out.push_back(p);
    out.insert(out.end(), m_added.begin(), m_added.end());
    return out;
}

std::vector<fs::path> SupportPath::folders() const
{
    std::vector<fs::path> out = trustedFolders();
    if (!m_drawingFolder.empty())
        out.push_back(m_drawingFolder);
    std::error_code ec;
    out.push_back(fs::current_path(ec));
    return out;
}

std::optional<fs::path> findInFolder(const fs::path& folder, const std::string& name)
{
    if (isRegularFile(folder / name))
        return fs::absolute(folder / name).lexically_normal();
    const QString wanted = QString::fromStdString(name);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const QString candidate = QString::fromStdString(it->path().filename().string());
        if (candidate.compare(wanted, Qt::CaseInsensitive) == 0 && isRegularFile(it->path()))
            return fs::absolute(it->path()).lexically_normal();
    }
    return std::nullopt;
}

std::optional<fs::path> SupportPath::find(const std::string& utf8Name) const
{
    if (utf8Name.empty())
        return std::nullopt;
    const fs::path name(utf8Name);
    if (name.has_parent_path())
        return findInFolder(name.parent_path(), name.filename().string());
    for (const fs::path& folder : folders())
        if (auto found = findInFolder(folder, utf8Name))
            return found;
    return std::nullopt;
}

std::optional<fs::path> SupportPath::findModule(const std::string& utf8Name) const
{
    const fs::path name(utf8Name);
    if (utf8Name.empty())
        return std::nullopt;
    if (name.is_absolute()) {
        if (isRegularFile(name))
            return name;
        return isRegularFile(utf8Name + ".arx") ? std::optional<fs::path>(utf8Name + ".arx") : std::nullopt;
    }
    if (std::any_of(name.begin(), name.end(), [](const fs::path& part) { return part == ".."; }))
        return std::nullopt;
    // Relative folders in the list are taken from the current folder, which is not trusted.
    for (const fs::path& folder : trustedFolders()) {
        if (!folder.is_absolute())
            continue;
        const fs::path within = folder / name.parent_path();
        if (auto found = findInFolder(within, name.filename().string()))
            return found;
        if (auto found = findInFolder(within, name.filename().string() + ".arx"))
            return found;
    }
    return std::nullopt;
}

}  // namespace wb::editor
