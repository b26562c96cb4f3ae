// A shape source (.shp) as the host family writes it: "*number,bytes,name" lines, each followed
// by its definition bytes. Shape fonts, Unicode shape fonts (*UNIFONT) and big fonts
// (*BIGFONT with its escape ranges) are understood.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace shpc {

enum class FontKind { Shapes, Unifont, Bigfont };

struct ShapeDefinition {
    std::string name;
    std::vector<std::uint8_t> bytes;  // definition bytes, the closing 0 included
    int line = 0;                     // where the definition starts, for messages
};

struct ShapeSource {
    FontKind kind = FontKind::Shapes;
    // The font's own record: shape 0 of shape and big fonts, the *UNIFONT record of Unicode fonts.
    ShapeDefinition info;
    bool hasInfo = false;
    std::map<std::uint32_t, ShapeDefinition> shapes;            // by shape number, 0 excluded
    std::vector<std::pair<std::uint16_t, std::uint16_t>> ranges;  // big font escape ranges
};

struct SourceError {
    int line = 0;
    std::string message;
};

// Reads the text of a shape source; an error names the line it was found on.
std::variant<ShapeSource, SourceError> parseShapeSource(const std::string& text);

}  // namespace shpc
