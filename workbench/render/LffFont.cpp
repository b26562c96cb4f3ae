#include "workbench/render/LffFont.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "workbench/render/Bulge.h"

namespace wb::render {

namespace {

constexpr double kCapitalHeight = 9.0;
constexpr int kMaxCopyDepth = 4;

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::optional<double> number(std::string_view s)
{
    s = trim(s);
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::optional<char32_t> hexCode(std::string_view s)
{
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
    if (ec != std::errc() || end != s.data() + s.size() || value > 0x10FFFF)
        return std::nullopt;
    return static_cast<char32_t>(value);
}

// "x,y;x,y,A0.5;…": vertices, each optionally with the bulge of the arc that ends at it.
std::optional<Stroke> parsePolyline(std::string_view line)
{
    Stroke stroke;
    while (!line.empty()) {
        const auto semicolon = line.find(';');
        std::string_view vertex = line.substr(0, semicolon);
        line = semicolon == std::string_view::npos ? std::string_view() : line.substr(semicolon + 1);
        const auto comma = vertex.find(',');
        if (comma == std::string_view::npos)
            return std::nullopt;
        const auto x = number(vertex.substr(0, comma));
        std::string_view rest = vertex.substr(comma + 1);
        const auto secondComma = rest.find(',');
        const auto y = number(rest.substr(0, secondComma));
        if (!x || !y)
            return std::nullopt;
        double bulge = 0.0;
        if (secondComma != std::string_view::npos) {
            std::string_view arc = trim(rest.substr(secondComma + 1));
            if (arc.empty() || arc.front() != 'A')
                return std::nullopt;
            const auto b = number(arc.substr(1));
            if (!b)
                return std::nullopt;
            bulge = *b;
        }
        const QPointF to(*x / kCapitalHeight, *y / kCapitalHeight);
        if (stroke.empty() || bulge == 0.0)
            stroke.push_back(to);
        else
            for (const QPointF& p : arcPoints(stroke.back(), to, bulge))
                stroke.push_back(p);
    }
    return stroke;
}

struct RawGlyph {
    std::vector<Stroke> strokes;
    std::vector<char32_t> copies;
};

void addCopies(const std::unordered_map<char32_t, RawGlyph>& raw, const RawGlyph& glyph, std::vector<Stroke>& out,
               int depth)
{
    out.insert(out.end(), glyph.strokes.begin(), glyph.strokes.end());
    if (depth >= kMaxCopyDepth)
        return;
    for (char32_t copied : glyph.copies) {
        const auto found = raw.find(copied);
        if (found != raw.end())
            addCopies(raw, found->second, out, depth + 1);
    }
}

}  // namespace

std::variant<std::unique_ptr<LffFont>, std::string> LffFont::parse(const std::string& text, std::string name)
{
    double letterSpacing = 3.0, wordSpacing = 6.75;
    std::unordered_map<char32_t, RawGlyph> raw;
    RawGlyph* current = nullptr;
    std::istringstream in(text);
    std::string lineText;
    int lineNumber = 0;
    while (std::getline(in, lineText)) {
        ++lineNumber;
        const std::string_view line = trim(lineText);
        if (line.empty()) {
            current = nullptr;
            continue;
        }
        if (line.front() == '#') {
            const auto colon = line.find(':');
            if (colon == std::string_view::npos)
                continue;
            const std::string_view key = trim(line.substr(1, colon - 1));
            const auto value = number(line.substr(colon + 1));
            if (key == "LetterSpacing" && value)
                letterSpacing = *value;
            else if (key == "WordSpacing" && value)
                wordSpacing = *value;
            continue;
        }
        if (line.front() == '[') {
            const auto close = line.find(']');
            const auto code = close == std::string_view::npos ? std::nullopt : hexCode(line.substr(1, close - 1));
            if (!code)
                return name + ":" + std::to_string(lineNumber) + ": a glyph header needs [XXXX] with a hexadecimal code";
            current = &raw[*code];
            continue;
        }
        if (!current)
            return name + ":" + std::to_string(lineNumber) + ": a stroke outside of any glyph";
        if (line.front() == 'C') {
            if (const auto copied = hexCode(line.substr(1)))
                current->copies.push_back(*copied);
            continue;
        }
        const auto stroke = parsePolyline(line);
        if (!stroke)
            return name + ":" + std::to_string(lineNumber) + ": \"" + std::string(line) + "\" is not a polyline";
        current->strokes.push_back(*stroke);
    }
    if (raw.empty())
        return name + ": no glyphs";

    std::unique_ptr<LffFont> font(new LffFont);
    font->m_name = std::move(name);
    double lowest = 0.0;
    for (const auto& [code, rawGlyph] : raw) {
        Glyph glyph;
        addCopies(raw, rawGlyph, glyph.strokes, 0);
        computeInk(glyph);
        glyph.advance = QPointF(glyph.ink.empty ? 0.0 : glyph.ink.right + letterSpacing / kCapitalHeight, 0.0);
        lowest = std::min(lowest, glyph.ink.empty ? 0.0 : glyph.ink.bottom);
        font->m_glyphs.emplace(code, std::move(glyph));
    }
    Glyph space;
    space.advance = QPointF(wordSpacing / kCapitalHeight, 0.0);
    font->m_glyphs.try_emplace(U' ', space);
    font->m_glyphs.try_emplace(U'\u00A0', space);
    font->m_descent = -lowest;
    return font;
}

const Glyph* LffFont::glyphFor(char32_t ch) const
{
    const auto found = m_glyphs.find(ch);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

}  // namespace wb::render
