#include "workbench/dxf/TextCodec.h"

#include <cstdio>
#include <mutex>

#include "workbench/db/Utf8.h"
#include "workbench/dxf/Codepage.h"
#include "workbench/dxf/Document.h"

namespace wb::dxf {

using db::appendUtf8;
using db::kReplacementCharacter;
using db::nextCodePoint;
using db::validUtf8;

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Exactly four hex digits at pos: "\U+220545" is U+2205 followed by "45".
int fourHex(std::string_view s, std::size_t pos) {
    if (pos + 4 > s.size()) return -1;
    int v = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        int h = hexValue(s[pos + k]);
        if (h < 0) return -1;
        v = v * 16 + h;
    }
    return v;
}

void appendEscape(std::string& out, unsigned unit) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\U+%04X", unit & 0xFFFF);
    out += buf;
}

// The code pages whose every byte is one character on its own: the Windows and DOS ones but for
// the Hebrew and Vietnamese pages (iconv joins their letters with the marks after them), the
// ISO 8859 ones and Mac Roman. Double-byte pages (932, 936, 949, 950, Johab) are not.
bool decodesBytewise(std::string_view charset) {
    if (charset == "CP1255" || charset == "CP1258") return false;
    return charset.starts_with("CP12") || charset.starts_with("CP8") || charset == "CP437" ||
           charset.starts_with("ISO-8859-") || charset == "MACINTOSH";
}

}  // namespace

TextCodec::TextCodec(std::string charset)
    : charset_(std::move(charset)),
      utf8_(charset_ == kUtf8),
      decoder_(utf8_ ? Iconv() : Iconv(charset_, kUtf8)),
      encoder_(utf8_ ? Iconv() : Iconv(kUtf8, charset_)) {
    if (!decoder_.valid() || !decodesBytewise(charset_)) return;
    auto table = std::make_shared<std::array<std::string, 128>>();
    for (int b = 0x80; b <= 0xFF; ++b)
        (*table)[b - 0x80] = decoder_.convertLossy(std::string(1, static_cast<char>(b)), kReplacementUtf8);
    highBytes_ = std::move(table);
}

TextCodec TextCodec::forDocument(const Document& doc) {
    return TextCodec(charsetOfDrawing(doc.version(), doc.codepage()));
}

std::string TextCodec::toUtf8(std::string_view stored) const {
    if (utf8_) return validUtf8(stored);
    bool ascii = true;
    for (char c : stored) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return std::string(stored);
    if (!highBytes_) {
        // One converter keeps its state between calls, and entities are read on several threads.
        static std::mutex converting;
        const std::lock_guard<std::mutex> lock(converting);
        return decoder_.convertLossy(stored, kReplacementUtf8);
    }
    std::string out;
    out.reserve(stored.size() * 2);
    for (char c : stored) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) out += c;
        else out += (*highBytes_)[byte - 0x80];
    }
    return out;
}

std::string TextCodec::resolveEscapes(std::string_view s) const {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char c = s[i];
        if (c == '\\' && i + 2 < s.size() && (s[i + 1] == 'U' || s[i + 1] == 'u') && s[i + 2] == '+') {
            int unit = fourHex(s, i + 3);
            if (unit >= 0) {
                i += 7;
                char32_t cp = static_cast<char32_t>(unit);
                if (cp >= 0xD800 && cp <= 0xDBFF && i + 7 <= s.size() && s.substr(i, 3) == "\\U+") {
                    int low = fourHex(s, i + 3);
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
                        i += 7;
                    }
                }
                appendUtf8(out, (cp >= 0xD800 && cp <= 0xDFFF) ? kReplacementCharacter : cp);
                continue;
            }
        }
        if (c == '\\' && i + 3 < s.size() && (s[i + 1] == 'M' || s[i + 1] == 'm') && s[i + 2] == '+') {
            std::string_view mbcs = charsetOfMbcsEscape(s[i + 3]);
            int code = mbcs.empty() ? -1 : fourHex(s, i + 4);
            if (code >= 0) {
                const char pair[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
                auto text = Iconv(mbcs, kUtf8).convert(std::string_view(pair, (code >> 8) ? 2 : 1));
                out += text ? *text : std::string(kReplacementUtf8);
                i += 8;
                continue;
            }
        }
        if (c == '^' && i + 1 < s.size()) {
            char next = s[i + 1];
            if (next == ' ') {
                out += '^';
                i += 2;
                continue;
            }
            if (next > '@' && next <= '_') {
                out += static_cast<char>(next - '@');
                i += 2;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

std::string TextCodec::decode(std::string_view stored) const { return resolveEscapes(toUtf8(stored)); }

void TextCodec::encodeCodePoint(char32_t cp, std::string_view utf8Form, std::string& out) const {
    if (cp == '^') {
        out += "^ ";
    } else if (cp < 0x20) {
        if (cp != 0) {
            out += '^';
            out += static_cast<char>('@' + cp);
        }
    } else if (cp < 0x80 || utf8_) {
        out += utf8Form;
    } else if (auto bytes = encoder_.convert(utf8Form)) {
        out += *bytes;
    } else if (cp > 0xFFFF) {
        char32_t v = cp - 0x10000;
        appendEscape(out, 0xD800 + (v >> 10));
        appendEscape(out, 0xDC00 + (v & 0x3FF));
    } else {
        appendEscape(out, cp);
    }
}

EncodedText TextCodec::encodeUnits(std::string_view utf8) const {
    EncodedText result;
    result.bytes.reserve(utf8.size());
    std::string replacement;
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t before = pos;
        char32_t cp = nextCodePoint(utf8, pos);
        std::string_view form = utf8.substr(before, pos - before);
        if (cp == kReplacementCharacter && form.size() == 1) {
            replacement.clear();
            appendUtf8(replacement, cp);
            form = replacement;
        }
        encodeCodePoint(cp, form, result.bytes);
        if (result.unitEnds.empty() || result.unitEnds.back() != result.bytes.size())
            result.unitEnds.push_back(result.bytes.size());
    }
    return result;
}

}  // namespace wb::dxf
