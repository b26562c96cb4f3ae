#include "workbench/dxf/Diagnostic.h"

namespace wb::dxf {

Error errorAtLine(std::string_view fileName, std::size_t line, std::string_view what) {
    return Error{std::string(fileName) + ":" + std::to_string(line) + ": " + std::string(what)};
}

Error errorAtByte(std::string_view fileName, std::size_t offset, std::string_view what) {
    return Error{std::string(fileName) + ": byte " + std::to_string(offset) + ": " +
                 std::string(what)};
}

Error errorInFile(std::string_view fileName, std::string_view what) {
    return Error{std::string(fileName) + ": " + std::string(what)};
}

}  // namespace wb::dxf
