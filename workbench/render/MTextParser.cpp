#include "workbench/render/MTextParser.h"

#include <cstdlib>
#include <string>

#include "workbench/render/TextCodes.h"
#include "workbench/render/Utf8Text.h"

namespace wb::render {

namespace {

// A number at the start of an argument, with whether an "x" (relative) follows it.
struct Number {
    double value = 0.0;
    bool relative = false;
    bool valid = false;
};

Number readNumber(const std::u32string& argument)
{
    const std::string text = encodeUtf8(argument);
    char* end = nullptr;
    Number number;
    number.value = std::strtod(text.c_str(), &end);
    number.valid = end != text.c_str();
    number.relative = number.valid && (*end == 'x' || *end == 'X');
    return number;
}

class Parser {
public:
    Parser(double height, const CodePage& codePage) : m_codePage(codePage)
    {
        SpanFormat base;
        base.height = height;
        m_formats.push_back(base);
        m_document.emplace_back();
    }

    MTextDocument run(const std::u32string& text)
    {
        std::size_t i = 0;
        while (i < text.size())
            i = step(text, i);
        return std::move(m_document);
    }

private:
    SpanFormat& format() { return m_formats.back(); }

    void put(char32_t ch, int fontCode = -1)
    {
        const SpanFormat& f = format();
        std::vector<MTextFragment>& fragments = m_document.back().fragments;
        if (fragments.empty() || fragments.back().stack != MTextFragment::None || !(fragments.back().format == f))
            fragments.push_back(MTextFragment{f, {}, {}, MTextFragment::None});
        fragments.back().items.push_back({ch, fontCode, f.overline, f.underline, f.strike});
    }

    void newParagraph() { m_document.emplace_back(); }

    std::size_t step(const std::u32string& text, std::size_t i)
    {
        const char32_t ch = text[i];
        switch (ch) {
        case U'{':
            m_formats.push_back(format());
            return i + 1;
        case U'}':
            if (m_formats.size() > 1)
                m_formats.pop_back();
            return i + 1;
        case U'\n':
            newParagraph();
            return i + 1;
        case U'\r':
            return i + 1;
        case U'\\':
            return escape(text, i);
        case U'%':
            return percent(text, i);
        default:
            put(ch);
            return i + 1;
        }
    }

    std::size_t percent(const std::u32string& text, std::size_t i)
    {
        const InlineCode code = readInlineCode(text, i, m_codePage);
        if (code.length == 0) {
            put(U'%');
            return i + 1;
        }
        if (code.kind == InlineCode::Character || code.kind == InlineCode::FontCode)
            put(code.ch, code.fontCode);
        else if (code.kind == InlineCode::ToggleOverline)
            format().overline = !format().overline;
        else if (code.kind == InlineCode::ToggleUnderline)
            format().underline = !format().underline;
        return i + code.length;
    }

    std::size_t escape(const std::u32string& text, std::size_t i)
    {
        if (i + 1 >= text.size()) {
            put(U'\\');
            return i + 1;
        }
        const char32_t code = text[i + 1];
        switch (code) {
        case U'\\':
        case U'{':
        case U'}':
            put(code);
            return i + 2;
        case U'P':
        case U'N':
        case U'X':
            newParagraph();
            return i + 2;
        case U'~':
            put(U'\u00A0');
            return i + 2;
        case U'L':
        case U'l':
            format().underline = code == U'L';
            return i + 2;
        case U'O':
        case U'o':
            format().overline = code == U'O';
            return i + 2;
        case U'K':
        case U'k':
            format().strike = code == U'K';
            return i + 2;
        case U'U': {
            const InlineCode unicode = readInlineCode(text, i, m_codePage);
            if (unicode.length == 0)
                break;
            put(unicode.ch);
            return i + unicode.length;
        }
        case U'H':
        case U'W':
        case U'Q':
        case U'T':
        case U'A':
        case U'C':
        case U'c':
        case U'f':
        case U'F':
        case U'p':
        case U'S': {
            const std::size_t semicolon = text.find(U';', i + 2);
            if (semicolon == std::u32string::npos)
                break;
            apply(code, text.substr(i + 2, semicolon - i - 2));
            return semicolon + 1;
        }
        default:
            break;
        }
        put(U'\\');
        return i + 1;
    }

    void apply(char32_t code, const std::u32string& argument)
    {
        SpanFormat& f = format();
        const Number number = readNumber(argument);
        switch (code) {
        case U'H':
            if (number.valid && number.value > 0)
                f.height = number.relative ? f.height * number.value : number.value;
            return;
        case U'W':
            if (number.valid && number.value > 0)
                f.widthFactor = number.relative ? f.widthFactor * number.value : number.value;
            return;
        case U'Q':
            if (number.valid && number.value > -85.0 && number.value < 85.0)
                f.obliqueDegrees = number.value;
            return;
        case U'T':
            if (number.valid && number.value > 0)
                f.tracking = number.value;
            return;
        case U'A':
            if (number.valid && number.value >= 0 && number.value <= 2)
                f.lineAlignment = static_cast<int>(number.value);
            return;
        case U'C':
            if (number.valid && number.value >= 0 && number.value <= 257) {
                f.aci = static_cast<int>(number.value);
                f.rgb.reset();
            }
            return;
        case U'c':
            if (number.valid && number.value >= 0) {
                // Stored blue-green-red, as the host family writes it.
                const auto bgr = static_cast<std::uint32_t>(number.value);
                f.rgb = (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
            }
            return;
        case U'f':
        case U'F':
            font(code == U'f', argument);
            return;
        case U'p':
            paragraphProperties(argument);
            return;
        case U'S':
            stack(argument);
            return;
        default:
            return;
        }
    }

    // "Family|b1|i0|c204|p34" or "romans.shx|c0".
    void font(bool trueType, const std::u32string& argument)
    {
        std::vector<std::u32string> parts{{}};
        for (char32_t ch : argument) {
            if (ch == U'|')
                parts.emplace_back();
            else
                parts.back().push_back(ch);
        }
        SpanFormat& f = format();
        const std::string name = encodeUtf8(parts.front());
        f.fontFamily = trueType ? name : std::string();
        f.fontFile = trueType ? std::string() : name;
        f.bold = false;
        f.italic = false;
        for (std::size_t k = 1; k < parts.size(); ++k) {
            const bool on = parts[k].size() > 1 && parts[k][1] == U'1';
            if (!parts[k].empty() && parts[k][0] == U'b')
                f.bold = on;
            else if (!parts[k].empty() && parts[k][0] == U'i')
                f.italic = on;
        }
    }

    void paragraphProperties(const std::u32string& argument)
    {
        const std::size_t q = argument.find(U'q');
        if (q == std::u32string::npos || q + 1 >= argument.size())
            return;
        switch (argument[q + 1]) {
        case U'l':
            m_document.back().alignment = MTextParagraph::Left;
            break;
        case U'c':
            m_document.back().alignment = MTextParagraph::Centre;
            break;
        case U'r':
            m_document.back().alignment = MTextParagraph::Right;
            break;
        default:
            m_document.back().alignment = MTextParagraph::ByAttachment;
            break;
        }
    }

    std::vector<TextItem> partItems(const std::u32string& part)
    {
        std::vector<TextItem> items;
        const SpanFormat& f = format();
        for (std::size_t i = 0; i < part.size();) {
            const InlineCode code = readInlineCode(part, i, m_codePage);
            if (code.length == 0) {
                items.push_back({part[i], -1, f.overline, f.underline, f.strike});
                ++i;
                continue;
            }
            if (code.kind == InlineCode::Character || code.kind == InlineCode::FontCode)
                items.push_back({code.ch, code.fontCode, f.overline, f.underline, f.strike});
            i += code.length;
        }
        return items;
    }

    // "upper^lower", "upper/lower", "upper#lower"; a backslash takes the next character as it is.
    void stack(const std::u32string& argument)
    {
        std::u32string upper, lower;
        char32_t separator = 0;
        for (std::size_t i = 0; i < argument.size(); ++i) {
            char32_t ch = argument[i];
            const bool escaped = ch == U'\\' && i + 1 < argument.size();
            if (escaped)
                ch = argument[++i];
            if (!escaped && !separator && (ch == U'^' || ch == U'/' || ch == U'#')) {
                separator = ch;
                continue;
            }
            (separator ? lower : upper).push_back(ch);
        }
        if (!separator) {
            for (const TextItem& item : partItems(upper))
                put(item.ch, item.fontCode);
            return;
        }
        if (separator == U'^' && !lower.empty() && lower.front() == U' ')
            lower.erase(0, 1);
        MTextFragment fragment{format(), partItems(upper), partItems(lower), MTextFragment::Tolerance};
        if (separator == U'/')
            fragment.stack = MTextFragment::Horizontal;
        else if (separator == U'#')
            fragment.stack = MTextFragment::Diagonal;
        m_document.back().fragments.push_back(std::move(fragment));
    }

    const CodePage& m_codePage;
    std::vector<SpanFormat> m_formats;
    MTextDocument m_document;
};

}  // namespace

MTextDocument parseMText(std::string_view utf8, double height, const CodePage& codePage)
{
    return Parser(height, codePage).run(decodeUtf8(utf8));
}

}  // namespace wb::render
