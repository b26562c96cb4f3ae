#include "workbench/db/Cp1251.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "workbench/db/Utf8.h"

namespace wb::db {
namespace {

// Code points of bytes 0x80..0xFF. 0x98 has no character in the code page and crosses as the C1
// control U+0098, so every byte the add-on writes comes back.
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Decodes one UTF-8 sequence at s[i]; a malformed byte decodes as U+FFFD and advances by one.
// Unlike nextCodePoint it takes surrogates and overlong forms as they are: a lone \U+D800 from
// the add-on is held as its three bytes and must cross back as the same escape.
char32_t nextStoredCodePoint(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += len;
    return cp;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The code point of a \U+XXXX escape (exactly four hex digits) at s[i], or -1.
long escapeAt(std::string_view s, std::size_t i)
{
    if (i + 7 > s.size() || s[i] != '\\' || (s[i + 1] != 'U' && s[i + 1] != 'u') || s[i + 2] != '+')
        return -1;
    long cp = 0;
    for (std::size_t k = 3; k < 7; ++k) {
        const int h = hexValue(s[i + k]);
        if (h < 0)
            return -1;
        cp = cp * 16 + h;
    }
    return cp;
}

int highByteFor(char32_t cp)
{
    if (cp >= 0x0410 && cp <= 0x044F)
        return static_cast<int>(cp - 0x0410 + 0xC0);
    for (std::size_t k = 0; k < kHigh.size(); ++k)
        if (kHigh[k] == cp)
            return static_cast<int>(0x80 + k);
    return -1;
}

}  // namespace

std::string cp1251ToUtf8(std::string_view cp1251)
{
    std::string out;
    out.reserve(cp1251.size() * 2);
    for (std::size_t i = 0; i < cp1251.size(); ++i) {
        const char c = cp1251[i];
        const auto b = static_cast<unsigned char>(c);
        if (const long cp = c == '\\' ? escapeAt(cp1251, i) : -1; cp >= 0) {
            char32_t value = static_cast<char32_t>(cp);
            // A surrogate pair written as two escapes is one character.
            if (cp >= 0xD800 && cp < 0xDC00) {
                if (const long low = escapeAt(cp1251, i + 7); low >= 0xDC00 && low < 0xE000) {
                    value = 0x10000 + ((static_cast<char32_t>(cp) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
                    i += 7;
                }
            }
            appendUtf8(out, value);
            i += 6;
        } else if (b < 0x80) {
            out += c;
        } else {
            appendUtf8(out, kHigh[b - 0x80]);
        }
    }
    return out;
}

std::string utf8ToCp1251(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = nextStoredCodePoint(utf8, i);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        const int b = highByteFor(cp);
        if (b >= 0) {
            out += static_cast<char>(b);
        } else if (cp <= 0xFFFF) {
            char esc[16];
            std::snprintf(esc, sizeof esc, "\\U+%04X", static_cast<unsigned>(cp));
            out += esc;
        } else {
            // Outside the basic plane the host writes the surrogate pair, each as an escape.
            const char32_t v = cp - 0x10000;
            char esc[24];
            std::snprintf(esc, sizeof esc, "\\U+%04X\\U+%04X", static_cast<unsigned>(0xD800 + (v >> 10)),
                          static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
            out += esc;
        }
    }
    return out;
}

}  // namespace wb::db
