// The support path acedFindFile searches, in this order: the data folder (found relative to the
// executable: the build tree's data/, else the install's share/zendry), the folders of $ZENDRY_SUPPORT (':'-separated), the folders of the
// settings (registry value SupportPath, ';'-separated, under HKEY_CURRENT_USER\SOFTWARE\Zendry)
// and those a session added, then the drawing's folder and the current folder. The program's own
// files therefore win over a file of the same name planted beside a drawing. File names match
// without regard to case, as on the host family's file system; the path found is the real one.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wb::editor {

class SupportPath {
public:
    // The folder of fonts, help and the bundled add-on.
    static std::filesystem::path dataFolder();

    void addFolder(const std::filesystem::path& folder);
    void setDrawingFolder(std::filesystem::path folder);
    // Told after every change of the folders above (the font library follows the path).
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    std::vector<std::filesystem::path> folders() const;
    // A name with a folder part is looked for there only.
    std::optional<std::filesystem::path> find(const std::string& utf8Name) const;
    // The folders a module may be loaded from: the support path without the drawing's folder and
    // the current folder, where anybody may have put a file of the add-on's name.
    std::vector<std::filesystem::path> trustedFolders() const;
    // A module: an absolute path as it is, any other name in the trusted folders only (".arx" may
    // be left out).
    std::optional<std::filesystem::path> findModule(const std::string& utf8Name) const;

private:
    std::vector<std::filesystem::path> m_added;
    std::filesystem::path m_drawingFolder;
    std::function<void()> m_changed;
};

// The entry of `folder` whose name equals `name` without regard to case (an exact match first).
std::optional<std::filesystem::path> findInFolder(const std::filesystem::path& folder, const std::string& name);

}  // namespace wb::editor
