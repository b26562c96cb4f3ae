#include "workbench/render/Font.h"

namespace wb::render {

const Glyph* Font::glyphAt(int /*code*/, char32_t asCharacter) const { return glyphFor(asCharacter); }

namespace {

Font::Choice substituteOrQuestionMark(const Font& font, const Font* substitute, char32_t ch)
{
    if (substitute)
        if (const Glyph* other = substitute->glyphFor(ch))
            return {other, substitute};
    return {font.glyphFor(U'?'), &font};
}

}  // namespace

Font::Choice Font::choose(char32_t ch) const
{
    if (const Glyph* own = glyphFor(ch))
        return {own, this};
    return substituteOrQuestionMark(*this, m_substitute, ch);
}

Font::Choice Font::chooseAt(int code, char32_t asCharacter) const
{
    if (const Glyph* own = glyphAt(code, asCharacter))
        return {own, this};
    return substituteOrQuestionMark(*this, m_substitute, asCharacter);
}

}  // namespace wb::render
