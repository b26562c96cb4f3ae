#include "TestFonts.h"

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
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::write(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path file = m_path / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
