#include "workbench/render/TextCodes.h"

#include "workbench/render/Utf8Text.h"

namespace wb::render {

namespace {

bool isDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

int hexValue(char32_t ch)
{
    if (ch >= U'0' && ch <= U'9')
        return static_cast<int>(ch - U'0');
    if (ch >= U'a' && ch <= U'f')
        return static_cast<int>(ch - U'a') + 10;
    if (ch >= U'A' && ch <= U'F')
        return static_cast<int>(ch - U'A') + 10;
    return -1;
}

InlineCode unicodeEscape(const std::u32string& text, std::size_t at)
{
    if (at + 6 >= text.size() || (text[at + 1] != U'U' && text[at + 1] != U'u') || text[at + 2] != U'+')
        return {};
    int value = 0;
    for (std::size_t k = 3; k < 7; ++k) {
        const int digit = hexValue(text[at + k]);
        if (digit < 0)
            return {};
        value = value * 16 + digit;
    }
    return {7, InlineCode::Character, static_cast<char32_t>(value)};
}

InlineCode percentCode(const std::u32string& text, std::size_t at, const CodePage& codePage)
{
    if (at + 2 >= text.size() || text[at + 1] != U'%')
        return {};
    const char32_t code = text[at + 2];
    if (isDigit(code)) {
        if (at + 4 >= text.size() || !isDigit(text[at + 3]) || !isDigit(text[at + 4]))
            return {};
        const int number = static_cast<int>((code - U'0') * 100 + (text[at + 3] - U'0') * 10 + (text[at + 4] - U'0'));
        if (number > 255)
            return {};
        if (number == 0)
            return {5, InlineCode::Nothing};
        return {5, InlineCode::FontCode, codePage.decode(static_cast<std::uint8_t>(number)), number};
    }
    switch (code) {
    case U'd':
    case U'D':
        return {3, InlineCode::Character, kDegreeSign};
    case U'p':
    case U'P':
        return {3, InlineCode::Character, kPlusMinusSign};
    case U'c':
    case U'C':
        return {3, InlineCode::Character, kDiameterSign};
    case U'o':
    case U'O':
        return {3, InlineCode::ToggleOverline};
    case U'u':
    case U'U':
        return {3, InlineCode::ToggleUnderline};
    default:
        return {3, InlineCode::Character, code};  // "%%%" is a percent sign; other letters stand for themselves
    }
}

}  // namespace

InlineCode readInlineCode(const std::u32string& text, std::size_t at, const CodePage& codePage)
{
    if (at >= text.size())
        return {};
    if (text[at] == U'\\')
        return unicodeEscape(text, at);
    if (text[at] == U'%')
        return percentCode(text, at, codePage);
    return {};
}

std::vector<TextItem> decodeTextCodes(std::string_view utf8, const CodePage& codePage)
{
    const std::u32string text = decodeUtf8(utf8);
    std::vector<TextItem> items;
    items.reserve(text.size());
    bool overline = false;
    bool underline = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const InlineCode code = readInlineCode(text, i, codePage);
        if (code.length == 0) {
            items.push_back({text[i], -1, overline, underline, false});
            ++i;
            continue;
        }
        switch (code.kind) {
        case InlineCode::Character:
        case InlineCode::FontCode:
            items.push_back({code.ch, code.fontCode, overline, underline, false});
            break;
        case InlineCode::ToggleOverline:
            overline = !overline;
            break;
        case InlineCode::ToggleUnderline:
            underline = !underline;
            break;
        case InlineCode::Nothing:
            break;
        }
        i += code.length;
    }
    return items;
}

}  // namespace wb::render
