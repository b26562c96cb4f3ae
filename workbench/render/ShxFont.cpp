#include "workbench/render/ShxFont.h"

#include "workbench/render/FontLoading.h"
#include "workbench/render/ShapeProgram.h"

namespace wb::render {

ShxFont::ShxFont(std::shared_ptr<const ShxFile> primary, std::shared_ptr<const ShxFile> bigFont,
                 std::shared_ptr<const CodePage> codePage, std::string name)
    : m_primary(std::move(primary)), m_bigFont(std::move(bigFont)), m_codePage(std::move(codePage)),
      m_name(std::move(name))
{
}

double ShxFont::descent() const { return static_cast<double>(m_primary->below) / m_primary->above; }

const Glyph* ShxFont::shape(const ShxFile& file, std::uint32_t number) const
{
    const std::uint64_t key = (&file == m_bigFont.get() ? 1ull << 32 : 0) | number;
    const auto cached = m_glyphs.find(key);
    if (cached != m_glyphs.end())
        return cached->second.get();
    LoadedFontsOnly::beforeLoading();
    std::unique_ptr<Glyph> glyph;
    if (number != 0)
        if (auto drawing = drawShape(file, number)) {
            const double scale = 1.0 / file.above;
            glyph = std::make_unique<Glyph>();
            for (Stroke& stroke : drawing->strokes) {
                for (QPointF& p : stroke)
                    p *= scale;
                glyph->strokes.push_back(std::move(stroke));
            }
            glyph->advance = drawing->end * scale;
            computeInk(*glyph);
        }
    return m_glyphs.emplace(key, std::move(glyph)).first->second.get();
}

const Glyph* ShxFont::glyphFor(char32_t ch) const
{
    if (m_primary->kind == ShxKind::Unifont) {
        if (ch <= 0xFFFF)
            if (const Glyph* glyph = shape(*m_primary, ch))
                return glyph;
        return traditionalSymbol(ch);
    }
    if (const Glyph* glyph = throughCodePage(ch))
        return glyph;
    return traditionalSymbol(ch);
}

const Glyph* ShxFont::throughCodePage(char32_t ch) const
{
    const std::string& bytes = m_codePage->encode(ch);
    if (bytes.size() == 1)
        return shape(*m_primary, static_cast<std::uint8_t>(bytes[0]));
    if (bytes.size() == 2 && m_bigFont && m_bigFont->isLeadByte(static_cast<std::uint8_t>(bytes[0])))
        return shape(*m_bigFont, static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[0]) << 8 |
                                                             static_cast<std::uint8_t>(bytes[1])));
    return nullptr;
}

// Shape fonts of the host family keep the degree, plus-minus and diameter signs at 127, 128 and
// 129; those numbers are read so only where the code page itself puts no character there.
const Glyph* ShxFont::traditionalSymbol(char32_t ch) const
{
    std::uint8_t number = 0;
    if (ch == U'\u00B0')
        number = 127;
    else if (ch == U'\u00B1')
        number = 128;
    else if (ch == U'\u2300' || ch == U'\u2205')
        number = 129;
    else
        return nullptr;
    if (m_primary->kind != ShxKind::Unifont && m_codePage->decode(number) > U'\u007F')
        return nullptr;
    return shape(*m_primary, number);
}

const Glyph* ShxFont::glyphAt(int code, char32_t /*asCharacter*/) const
{
    return code > 0 && code <= 0xFF ? shape(*m_primary, static_cast<std::uint32_t>(code)) : nullptr;
}

}  // namespace wb::render
