#include "workbench/render/ShxFile.h"

#include <cctype>
#include <optional>

namespace wb::render {

bool ShxFile::isLeadByte(std::uint8_t byte) const
{
    for (const auto& [first, last] : leadByteRanges)
        if (byte >= first && byte <= last)
            return true;
    return false;
}

namespace {

// Bounds-checked little-endian reading over the file.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t offset() const { return m_offset; }
    bool seek(std::size_t offset)
    {
        if (offset > m_bytes.size())
            return false;
        m_offset = offset;
        return true;
    }
    std::optional<std::uint32_t> u16()
    {
        if (m_bytes.size() - m_offset < 2)
            return std::nullopt;
        const auto lo = static_cast<std::uint8_t>(m_bytes[m_offset]);
        const auto hi = static_cast<std::uint8_t>(m_bytes[m_offset + 1]);
        m_offset += 2;
        return static_cast<std::uint32_t>(lo | (hi << 8));
    }
    std::optional<std::uint32_t> u32()
    {
        const auto lo = u16();
        if (!lo)
            return std::nullopt;
        const auto hi = u16();
        if (!hi)
            return std::nullopt;
        return *lo | (*hi << 16);
    }
    std::optional<std::string_view> take(std::size_t count)
    {
        if (m_bytes.size() - m_offset < count)
            return std::nullopt;
        const std::string_view out = m_bytes.substr(m_offset, count);
        m_offset += count;
        return out;
    }

private:
    std::string_view m_bytes;
    std::size_t m_offset = 0;
};

constexpr std::string_view kSignature = "AutoCAD-86 ";
constexpr std::string_view kHeaderEnd = "\r\n\x1a";

std::string atByte(std::size_t offset) { return " at byte " + std::to_string(offset); }

// Bytes of a damaged file as a message may show them: one line, other bytes as \xNN.
std::string printable(std::string_view bytes)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

// A stored definition is the shape's name, a zero, then the definition bytes.
struct Definition {
    std::string_view name;
    std::string_view bytes;
};

std::optional<Definition> splitDefinition(std::string_view stored)
{
    const auto zero = stored.find('\0');
    if (zero == std::string_view::npos)
        return std::nullopt;
    return Definition{stored.substr(0, zero), stored.substr(zero + 1)};
}

std::uint8_t byteAt(std::string_view bytes, std::size_t i)
{
    return i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0;
}

// The font record: above, below, modes (big fonts: height, 0, modes, width).
void readFontRecord(ShxFile& font, const Definition& record)
{
    font.description = std::string(record.name);
    font.above = byteAt(record.bytes, 0);
    font.below = byteAt(record.bytes, 1);
    font.modes = byteAt(record.bytes, 2);
}

void noteDamage(ShxFile& font, const std::string& what)
{
    if (font.damage.empty())
        font.damage = what;
}

std::variant<ShxFile, std::string> readShapeFont(Reader& in)
{
    ShxFile font;
    const auto first = in.u16();
    const auto last = in.u16();
    const auto count = in.u16();
    if (!first || !last || !count)
        return "the shape index is cut off" + atByte(in.offset());
    std::vector<std::pair<std::uint32_t, std::uint32_t>> index;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto number = in.u16();
        const auto length = in.u16();
        if (!number || !length)
            return "the shape index is cut off" + atByte(in.offset());
        index.emplace_back(*number, *length);
    }
    bool haveRecord = false;
    for (const auto& [number, length] : index) {
        const std::size_t at = in.offset();
        const auto stored = in.take(length);
        if (!stored) {
            noteDamage(font, "shape " + std::to_string(number) + " and those after it are cut off" + atByte(at));
            break;
        }
        const auto definition = splitDefinition(*stored);
        if (!definition) {
            noteDamage(font, "shape " + std::to_string(number) + " has no name" + atByte(at));
            continue;
        }
        if (number == 0) {
            readFontRecord(font, *definition);
            haveRecord = true;
        } else {
            font.shapes.emplace(number, std::string(definition->bytes));
        }
    }
    if (!haveRecord)
        return std::string("the font record (shape 0) is missing");
    // A whole compiled shape font ends with this marker; the shapes before it still draw.
    const std::size_t markerAt = in.offset();
    if (const auto marker = in.take(3); !marker || *marker != "EOF")
        noteDamage(font, "the end-of-file marker after the last shape is missing or cut" + atByte(markerAt));
    return font;
}

std::variant<ShxFile, std::string> readUnifont(Reader& in)
{
    ShxFile font;
    font.kind = ShxKind::Unifont;
    const auto count = in.u32();
    const auto recordLength = in.u16();
    if (!count || !recordLength)
        return "the font record is cut off" + atByte(in.offset());
    const auto stored = in.take(*recordLength);
    const auto record = stored ? splitDefinition(*stored) : std::nullopt;
    if (!record)
        return "the font record is cut off" + atByte(in.offset());
    readFontRecord(font, *record);
    for (std::uint32_t i = 1; i < *count; ++i) {
        const std::size_t at = in.offset();
        const auto number = in.u16();
        const auto length = in.u16();
        const auto shape = number && length ? in.take(*length) : std::nullopt;
        if (!shape) {
            noteDamage(font, "shape " + std::to_string(i) + " of " + std::to_string(*count - 1) +
                                 " and those after it are cut off" + atByte(at));
            break;
        }
        if (const auto definition = splitDefinition(*shape))
            font.shapes.emplace(*number, std::string(definition->bytes));
        else
            noteDamage(font, "shape " + std::to_string(*number) + " has no name" + atByte(at));
    }
    return font;
}

std::variant<ShxFile, std::string> readBigfont(Reader& in)
{
    ShxFile font;
    font.kind = ShxKind::Bigfont;
    const auto count = in.u16();
    const auto indexBytes = in.u16();
    const auto rangeCount = in.u16();
    if (!count || !indexBytes || !rangeCount)
        return "the big font header is cut off" + atByte(in.offset());
    for (std::uint32_t i = 0; i < *rangeCount; ++i) {
        const auto first = in.u16();
        const auto last = in.u16();
        if (!first || !last)
            return "the lead-byte ranges are cut off" + atByte(in.offset());
        font.leadByteRanges.emplace_back(static_cast<std::uint16_t>(*first), static_cast<std::uint16_t>(*last));
    }
    struct Entry {
        std::uint32_t number, length, offset;
    };
    std::vector<Entry> index;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto number = in.u16();
        const auto length = in.u16();
        const auto offset = in.u32();
        if (!number || !length || !offset)
            return "the shape index is cut off" + atByte(in.offset());
        index.push_back({*number, *length, *offset});
    }
    bool haveRecord = false;
    for (const Entry& entry : index) {
        const auto stored = in.seek(entry.offset) ? in.take(entry.length) : std::nullopt;
        const auto definition = stored ? splitDefinition(*stored) : std::nullopt;
        if (!definition) {
            noteDamage(font, "shape " + std::to_string(entry.number) + " lies outside the file" + atByte(entry.offset));
            continue;
        }
        if (entry.number == 0) {
            readFontRecord(font, *definition);
            haveRecord = true;
        } else {
            font.shapes.emplace(entry.number, std::string(definition->bytes));
        }
    }
    if (!haveRecord)
        return std::string("the font record (shape 0) is missing");
    return font;
}

}  // namespace

std::variant<ShxFile, std::string> parseShx(std::string_view bytes)
{
    const auto headerEnd = bytes.find(kHeaderEnd);
    if (bytes.substr(0, kSignature.size()) != kSignature || headerEnd == std::string_view::npos || headerEnd > 40)
        return std::string("not a compiled shape font (no \"AutoCAD-86\" header)");
    std::string header(bytes.substr(kSignature.size(), headerEnd - kSignature.size()));
    for (char& c : header)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Reader in(bytes);
    in.seek(headerEnd + kHeaderEnd.size());
    auto result = [&]() -> std::variant<ShxFile, std::string> {
        if (header == "shapes 1.0" || header == "shapes 1.1")
            return readShapeFont(in);
        if (header == "unifont 1.0")
            return readUnifont(in);
        if (header == "bigfont 1.0")
            return readBigfont(in);
        return "unknown shape font kind \"" + printable(header) + "\"";
    }();
    if (auto* font = std::get_if<ShxFile>(&result); font && font->above <= 0) {
        noteDamage(*font, "the font record gives no capital height");
        font->above = 1;
    }
    return result;
}

}  // namespace wb::render
