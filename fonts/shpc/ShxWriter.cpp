/*
 * Turns a parsed shape source into the bytes of a compiled font, with one layout for each font
 * kind. A layout begins with its signature text, and its numbers go out low byte first. Shape
 * fonts and big fonts collect their definitions first, because an index has to precede them, while
 * Unicode fonts write each record in one pass. Sizes come from the stored form of a definition, so
 * its name and terminator are counted.
 */
#include "ShxWriter.h"

#include <cstdint>

namespace shpc {

namespace {

// Bits above the low 16 are dropped, so callers pass values below 65536; 0x1234 is stored as 34
// 12.
void put16(std::string& out, std::uint32_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// The low half goes first, which keeps all four bytes in ascending order: 0x00012345 becomes 45 23
// 01 00.
void put32(std::string& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// A definition as stored: the name with its terminating zero, then the definition bytes.
std::string storedDefinition(const ShapeDefinition& shape)
{
    std::string out = shape.name;
    // An empty name still stores this zero. The name "BOX" with 5 definition bytes takes 3 + 1 + 5
    // = 9 bytes.
    out.push_back('\0');
    out.append(shape.bytes.begin(), shape.bytes.end());
    return out;
}

std::string compileShapeFont(const ShapeSource& source)
{
    std::string out = "AutoCAD-86 shapes 1.0\r\n\x1a";
    std::vector<std::pair<std::uint32_t, std::string>> entries;
    entries.emplace_back(0, storedDefinition(source.info));
    for (const auto& [number, shape] : source.shapes)
        entries.emplace_back(number, storedDefinition(shape));
    // Record 0 was added first and the map iterates in ascending order, so front and back hold the
    // lowest and highest numbers.
    put16(out, entries.front().first);
    put16(out, entries.back().first);
    put16(out, static_cast<std::uint32_t>(entries.size()));
    // This index has no offsets, so definitions must follow in the same order: after sizes 9 and
    // 12, the third starts 21 bytes into the data.
    for (const auto& [number, bytes] : entries) {
        put16(out, number);
        put16(out, static_cast<std::uint32_t>(bytes.size()));
    }
    for (const auto& entry : entries)
        out += entry.second;
    // The end-of-file marker other readers of shape fonts look for after the last definition.
    out += "EOF";
    return out;
}

std::string compileUnifont(const ShapeSource& source)
{
    std::string out = "AutoCAD-86 unifont 1.0\r\n\x1a";
    const std::string info = storedDefinition(source.info);
    // The added 1 counts the info record, which is not in the shapes map and is written without a
    // number.
    put32(out, static_cast<std::uint32_t>(source.shapes.size() + 1));
    put16(out, static_cast<std::uint32_t>(info.size()));
    out += info;
    for (const auto& [number, shape] : source.shapes) {
        const std::string bytes = storedDefinition(shape);
        put16(out, number);
        put16(out, static_cast<std::uint32_t>(bytes.size()));
        out += bytes;
    }
    return out;
}

std::string compileBigfont(const ShapeSource& source)
{
    std::string out = "AutoCAD-86 bigfont 1.0\r\n\x1a";
    std::vector<std::pair<std::uint32_t, std::string>> entries;
    entries.emplace_back(0, storedDefinition(source.info));
    for (const auto& [number, shape] : source.shapes)
        entries.emplace_back(number, storedDefinition(shape));

    // Must equal what the index loop writes per entry: number 2, size 2, offset 4.
    constexpr std::size_t kIndexEntryBytes = 8;
    const std::size_t indexBytes = entries.size() * kIndexEntryBytes;
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put16(out, static_cast<std::uint32_t>(indexBytes));
    put16(out, static_cast<std::uint32_t>(source.ranges.size()));
    for (const auto& [first, last] : source.ranges) {
        put16(out, first);
        put16(out, last);
    }
    // Offsets count from the start of the file, and the index is still to be written here. With
    // one range and two entries that is 25 + 6 + 4 + 16 = 51; if the first definition has 9 bytes,
    // the second starts at 60.
    std::uint32_t offset = static_cast<std::uint32_t>(out.size() + indexBytes);
    for (const auto& [number, bytes] : entries) {
        put16(out, number);
        put16(out, static_cast<std::uint32_t>(bytes.size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(bytes.size());
    }
    for (const auto& entry : entries)
        out += entry.second;
    return out;
}

}  // namespace

std::string compileShapes(const ShapeSource& source)
{
    switch (source.kind) {
    case FontKind::Unifont:
        return compileUnifont(source);
    case FontKind::Bigfont:
        return compileBigfont(source);
    case FontKind::Shapes:
        break;
    }
    return compileShapeFont(source);
}

}  // namespace shpc
