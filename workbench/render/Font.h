// A font as text layout sees it: glyphs in text heights for characters and for the font's own
// character numbers (%%nnn), whatever the file behind it (SHX, LFF stroke font, TrueType).
#pragma once
#include <string>


#include "workbench/render/Glyph.h"

namespace wb::render {

class Font {
public:
    virtual ~Font() = default;

    // The glyph of a character, or null when the font has none.
    virtual const Glyph* glyphFor(char32_t ch) const = 0;
    // The glyph at the font's own number `code` (0 to 255); `asCharacter` is that number read
    // through the drawing's code page, for fonts that are indexed by character.
    virtual const Glyph* glyphAt(int code, char32_t asCharacter) const;
    // How far descenders reach below the baseline, in text heights.
    virtual double descent() const = 0;
    // Stroke fonts are drawn with lines, outline fonts are filled.
    virtual bool isOutline() const { return false; }
    // What the font is called in recordings and messages.
    virtual std::string name() const = 0;

    // Where characters this font lacks are looked up (the stroke font); may be null.
    void setSubstitute(const Font* substitute) { m_substitute = substitute; }

    struct Choice {
        const Glyph* glyph = nullptr;  // null only when neither font has the character nor '?'
        const Font* font = nullptr;    // the font that draws it
    };
    // A character from this font, else from its substitute, else this font's '?'.
    Choice choose(char32_t ch) const;
    // The same for the font's own number (%%nnn).
    Choice chooseAt(int code, char32_t asCharacter) const;

private:
    const Font* m_substitute = nullptr;
};

}  // namespace wb::render
