// One character of text as layout takes it, after the control codes are read.
#pragma once

namespace wb::render {

inline constexpr char32_t kDegreeSign = U'\u00B0';
inline constexpr char32_t kPlusMinusSign = U'\u00B1';
inline constexpr char32_t kDiameterSign = U'\u2300';

struct TextItem {
    char32_t ch = 0;     // the character; for a font number, that number read through the code page
    int fontCode = -1;   // %%nnn: the style font's own character number, else -1
    bool overline = false;
    bool underline = false;
    bool strike = false;

    bool operator==(const TextItem&) const = default;
};

}  // namespace wb::render
