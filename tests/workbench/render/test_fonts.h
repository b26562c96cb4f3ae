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
// "Box": a shape font whose capitals are 10 high, so text heights of 10 give its units. A, B,
// 1 and 2 are 6 wide and 10 high rectangles, g a rectangle from -3 to 7, each advancing 8; the
// space advances 8 without drawing; descenders reach 3 below the baseline. Nothing else.
std::string boxFontSource();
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
