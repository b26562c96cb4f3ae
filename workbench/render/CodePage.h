// The drawing's code page ($DWGCODEPAGE) as shape fonts need it: which byte (or, in Far East
// code pages, which byte pair) a character is, and which character a byte is.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace wb::render {

class CodePage {
public:
    // A $DWGCODEPAGE value ("ANSI_1251", "DOS866", "ANSI_932" …); unknown names read as
    // Windows-1252, the DXF default.
    explicit CodePage(std::string_view dwgCodepage);

    const std::string& charset() const { return m_charset; }
    // The bytes of a character in this code page; empty when it has none.
    const std::string& encode(char32_t ch) const;
    // The character a single byte stands for, or 0 when it stands for none.
    char32_t decode(std::uint8_t byte) const { return m_decoded[byte]; }

private:
    std::string m_charset;
    std::array<char32_t, 256> m_decoded{};
    mutable std::unordered_map<char32_t, std::string> m_encoded;
};

// The iconv name of a $DWGCODEPAGE value.
std::string charsetOfDwgCodepage(std::string_view dwgCodepage);

}  // namespace wb::render
