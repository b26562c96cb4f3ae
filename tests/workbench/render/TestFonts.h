// Fonts for the tests, all compiled from shape sources of our own: the add-on's qpx.shp and small
// sources written here. The host family's fonts are never used.
#pragma once
#include <filesystem>
#include <string>

#include "workbench/render/ShxFile.h"

// The compiled bytes of a shape source given as text; the test fails on a source error.
std::string compileSource(const std::string& source);
// The compiled font read back; the test fails when it does not read.
wb::render::ShxFile readCompiled(const std::string& bytes);
// The text of fonts/qpx.shp.
std::string qpxSource();
// The folder with the build's qpx.shx.
std::filesystem::path buildDataFolder();

// A folder of its own for one test, removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    // Writes a file into the folder and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path m_path;
};
