// A LibreCAD stroke font (.lff): the substitute for SHX fonts that are not on the support path.
// Glyphs are polylines with bulges on a grid where capitals are 9 high; a glyph may copy another
// ("C0041"). Letter and word spacing come from the file's header.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

#include "workbench/render/Font.h"

namespace wb::render {

class LffFont : public Font {
public:
    // Reads the text of an .lff file; a file without glyphs is refused with a message.
    static std::variant<std::unique_ptr<LffFont>, std::string> parse(const std::string& text, std::string name);

    const Glyph* glyphFor(char32_t ch) const override;
    double descent() const override { return m_descent; }
    std::string name() const override { return m_name; }

private:
    LffFont() = default;

    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::string m_name;
    double m_descent = 0.0;
};

}  // namespace wb::render
