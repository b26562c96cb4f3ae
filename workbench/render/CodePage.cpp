#include "workbench/render/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "workbench/render/FontLoading.h"

namespace wb::render {

namespace {

std::string upper(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

struct IconvCloser {
    void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle openIconv(const std::string& to, const std::string& from)
{
    const iconv_t handle = iconv_open(to.c_str(), from.c_str());
    return IconvHandle(handle == reinterpret_cast<iconv_t>(-1) ? nullptr : handle);
}

// Converts all of `input`; empty when any of it does not convert.
std::string convert(void* handle, std::string input)
{
    if (!handle)
        return {};
    iconv(static_cast<iconv_t>(handle), nullptr, nullptr, nullptr, nullptr);
    std::string output(16, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    if (iconv(static_cast<iconv_t>(handle), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft)
        return {};
    output.resize(output.size() - outLeft);
    return output;
}

std::string utf32(char32_t ch)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((ch >> (8 * i)) & 0xFF);
    return bytes;
}

}  // namespace

std::string charsetOfDwgCodepage(std::string_view dwgCodepage)
{
    const std::string name = upper(dwgCodepage);
    if (name.rfind("ANSI_", 0) == 0)
        return "CP" + name.substr(5);
    if (name.rfind("DOS", 0) == 0 && name.size() > 3)
        return "CP" + name.substr(3);
    if (name.rfind("ISO8859-", 0) == 0)
        return "ISO-8859-" + name.substr(8);
    if (name == "KSC5601")
        return "CP949";
    if (name == "BIG5" || name == "GB2312" || name == "JOHAB" || name == "MACINTOSH")
        return name;
    return "CP1252";
}

CodePage::CodePage(std::string_view dwgCodepage) : m_charset(charsetOfDwgCodepage(dwgCodepage))
{
    IconvHandle toUnicode = openIconv("UTF-32LE", m_charset);
    if (!toUnicode) {
        m_charset = "CP1252";
        toUnicode = openIconv("UTF-32LE", m_charset);
    }
    for (int byte = 0; byte < 256; ++byte) {
        const std::string wide = convert(toUnicode.get(), std::string(1, static_cast<char>(byte)));
        if (wide.size() == 4)
            m_decoded[byte] = static_cast<char32_t>(static_cast<std::uint8_t>(wide[0]) |
                                                    static_cast<std::uint8_t>(wide[1]) << 8 |
                                                    static_cast<std::uint8_t>(wide[2]) << 16 |
                                                    static_cast<std::uint8_t>(wide[3]) << 24);
    }
}

const std::string& CodePage::encode(char32_t ch) const
{
    const auto known = m_encoded.find(ch);
    if (known != m_encoded.end())
        return known->second;
    LoadedFontsOnly::beforeLoading();
    std::string bytes;
    if (ch < 0x80) {
        bytes = std::string(1, static_cast<char>(ch));
    } else {
        const auto single = std::find(m_decoded.begin() + 0x80, m_decoded.end(), ch);
        if (single != m_decoded.end()) {
            bytes = std::string(1, static_cast<char>(single - m_decoded.begin()));
        } else {
            const IconvHandle fromUnicode = openIconv(m_charset, "UTF-32LE");
            bytes = convert(fromUnicode.get(), utf32(ch));
        }
    }
    return m_encoded.emplace(ch, std::move(bytes)).first->second;
}

}  // namespace wb::render
