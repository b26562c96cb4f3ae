// The control codes of single-line text (TEXT, ATTDEF, ATTRIB): %%d, %%p and %%c for the degree,
// plus-minus and diameter signs, %%% for a percent sign, %%nnn for character nnn of the style's
// font, %%o and %%u switching overline and underline on and off, and \U+XXXX for any character.
//
// What is not a complete code is drawn as written, so nothing typed disappears: "%%" at the end
// of the text, "%%" with fewer than three digits or a number above 255, a "\" not followed by
// "U+" and four hexadecimal digits. An unknown letter after "%%" is drawn without the "%%", as
// the host family does. Toggles left open run to the end of the text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "workbench/render/CodePage.h"
#include "workbench/render/TextItem.h"

namespace wb::render {

// One code at text[at], which begins with "%%" or "\\U+"; `length` 0 when there is none there.
struct InlineCode {
    std::size_t length = 0;
    enum Kind { Character, FontCode, ToggleOverline, ToggleUnderline, Nothing } kind = Character;
    char32_t ch = 0;
    int fontCode = -1;
};
InlineCode readInlineCode(const std::u32string& text, std::size_t at, const CodePage& codePage);

// Reads UTF-8 text with its codes; `codePage` turns %%nnn into the character it stands for in
// fonts that are indexed by character.
std::vector<TextItem> decodeTextCodes(std::string_view utf8, const CodePage& codePage);

}  // namespace wb::render
