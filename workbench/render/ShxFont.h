// A text style's SHX font: a shape font read through the drawing's code page, or a Unicode shape
// font read by character, with an optional big font for the byte pairs of Far East code pages.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "workbench/render/CodePage.h"
#include "workbench/render/Font.h"
#include "workbench/render/ShxFile.h"

namespace wb::render {

class ShxFont : public Font {
public:
    ShxFont(std::shared_ptr<const ShxFile> primary, std::shared_ptr<const ShxFile> bigFont,
            std::shared_ptr<const CodePage> codePage, std::string name);

    const Glyph* glyphFor(char32_t ch) const override;
    // %%nnn draws shape nnn itself: the font's own numbering, not the code page's.
    const Glyph* glyphAt(int code, char32_t asCharacter) const override;
    double descent() const override;
    std::string name() const override { return m_name; }

private:
    const Glyph* shape(const ShxFile& file, std::uint32_t number) const;
    const Glyph* throughCodePage(char32_t ch) const;
    const Glyph* traditionalSymbol(char32_t ch) const;

    std::shared_ptr<const ShxFile> m_primary;
    std::shared_ptr<const ShxFile> m_bigFont;
    std::shared_ptr<const CodePage> m_codePage;
    std::string m_name;
    mutable std::unordered_map<std::uint64_t, std::unique_ptr<Glyph>> m_glyphs;  // null: no such shape
};

}  // namespace wb::render
