// A compiled shape font as the host family writes it: shape fonts ("AutoCAD-86 shapes 1.0" and
// 1.1), Unicode shape fonts ("unifont") and big fonts ("bigfont", with their lead-byte ranges).
// Reading checks every length against the file; a damaged file is refused or, when only some
// definitions are cut off, read up to the damage with a note saying so.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace wb::render {

enum class ShxKind { Shapes, Unifont, Bigfont };

struct ShxFile {
    ShxKind kind = ShxKind::Shapes;
    std::string description;  // the font record's name
    int above = 0;            // capital height in shape units (a big font's character height)
    int below = 0;            // descender depth in shape units
    int modes = 0;            // 2: the font has vertical forms (code 14 commands)
    std::vector<std::pair<std::uint16_t, std::uint16_t>> leadByteRanges;  // big fonts
    std::unordered_map<std::uint32_t, std::string> shapes;  // definition bytes by shape number
    std::string damage;       // empty for a sound file

    bool isLeadByte(std::uint8_t byte) const;
};

// The file's bytes read as a shape font, or a message saying what is wrong and where.
std::variant<ShxFile, std::string> parseShx(std::string_view bytes);

}  // namespace wb::render
