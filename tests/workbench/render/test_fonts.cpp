/*
 * Turns shape sources into compiled fonts and parsed ones, and gives tests a folder for their
 * files. Source text from the two source functions goes through compileSource to bytes, and
 * readCompiled parses such bytes back.
 */
#include "test_fonts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "ShapeSource.h"
#include "ShxWriter.h"

std::string compileSource(const std::string& source)
{
    const auto parsed = shpc::parseShapeSource(source);
    if (const auto* error = std::get_if<shpc::SourceError>(&parsed)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        // The failure is recorded but the test runs on, with an empty result.
        return {};
    }
    return shpc::compileShapes(std::get<shpc::ShapeSource>(parsed));
}

wb::render::ShxFile readCompiled(const std::string& bytes)
{
    auto parsed = wb::render::parseShx(bytes);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<wb::render::ShxFile>(std::move(parsed));
}

std::string boxFontSource()
{
    // The number after each shape number is its byte count and must follow any change here: this
    // outline takes 17 bytes, and g takes 4 more for its move down by 3, hence 21.
    const std::string rectangle = "1,9,(6,0),(0,10),(-6,0),(0,-10),(0,0),2,8,(8,0),0";
    std::string source = "*0,4,box\n10,3,0,0\n*32,5,space\n2,8,(8,0),0\n";
    for (const char* shape : {"*49,17,one", "*50,17,two", "*65,17,A", "*66,17,B"})
        source += std::string(shape) + "\n" + rectangle + "\n";
    source += "*103,21,g\n2,8,(0,-3),1,9,(6,0),(0,10),(-6,0),(0,-10),(0,0),2,8,(8,3),0\n";
    return source;
}

std::string qpxSource()
{
    std::ifstream in(std::string(ZENDRY_SOURCE_DIR) + "/fonts/qpx.shp", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path buildDataFolder() { return std::filesystem::path(ZENDRY_BUILD_DIR) / "data"; }

TempFolder::TempFolder()
{
    std::random_device random;
    m_path = std::filesystem::temp_directory_path() / ("zendry-render-" + std::to_string(random()));
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::write(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path file = m_path / name;
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
