// zendry-shpc SOURCE.shp -o FONT.shx: compiles a shape source. A source with an error gives one
// message naming the file and line, and no output file.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "ShapeSource.h"
#include "ShxWriter.h"

namespace {

// The exit code 2 sets a wrong command line apart from the code 1 of a failed read, parse or
// write.
int usage()
{
    std::cerr << "usage: zendry-shpc SOURCE.shp -o FONT.shx\n";
    return 2;
}

// The bytes go to a ".part" file beside the target first, so a failed write leaves an existing
// font untouched.
bool writeWhole(const std::filesystem::path& path, const std::string& bytes)
{
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may fail only when they are flushed, so the test comes here; a failed
        // open shows up here too. The enclosing block closes the stream before the rename.
        if (!out.flush())
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec)
        std::filesystem::remove(temporary, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv)
{
    // The count is tested first, so argv[2] is not read when it is absent.
    if (argc != 4 || std::string(argv[2]) != "-o")
        return usage();
    const std::string sourcePath = argv[1];
    const std::string outputPath = argv[3];

    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
        std::cerr << sourcePath << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();

    const auto parsed = shpc::parseShapeSource(text.str());
    if (const auto* error = std::get_if<shpc::SourceError>(&parsed)) {
        std::cerr << sourcePath << ":" << error->line << ": " << error->message << "\n";
        return 1;
    }
    // The error case has already returned, so the variant holds a source here, and no output was
    // opened before parsing succeeded.
    if (!writeWhole(outputPath, shpc::compileShapes(std::get<shpc::ShapeSource>(parsed)))) {
        std::cerr << outputPath << ": cannot be written\n";
        return 1;
    }
    return 0;
}
