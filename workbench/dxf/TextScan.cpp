#include "workbench/dxf/TextScan.h"

#include <algorithm>
#include <charconv>

namespace wb::dxf {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
std::string_view withoutPlus(std::string_view t) {
    return (!t.empty() && t.front() == '+') ? t.substr(1) : t;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool looksLikeInteger(std::string_view text) {
    text = trimmed(text);
    std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (i == text.size() || text.size() - i > 20) return false;
    for (; i < text.size(); ++i)
        if (!isDigit(text[i])) return false;
    return true;
}

bool looksLikeReal(std::string_view text) {
    text = trimmed(text);
    std::size_t i = 0, n = text.size();
    if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t digits = 0;
    while (i < n && isDigit(text[i])) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
        std::size_t expDigits = 0;
        while (i < n && isDigit(text[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == n;
}

bool looksLikeHex(std::string_view text) {
    text = trimmed(text);
    for (char c : text)
        if (!isHexDigit(c)) return false;
    return true;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    text = withoutPlus(trimmed(text));
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<double> parseReal(std::string_view text) {
    text = withoutPlus(trimmed(text));
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

bool realOverflows(std::string_view text) {
    text = withoutPlus(trimmed(text));
    // Without an exponent a number needs more than 300 digits to pass the largest double.
    if (text.size() < 300 && std::none_of(text.begin(), text.end(), [](char c) { return c == 'e' || c == 'E'; }))
        return false;
    double v = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), v).ec != std::errc::result_out_of_range) return false;
    // Out of range either way: the decimal order of the first significant digit tells which.
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    std::int64_t order = 0;
    bool significant = false;
    bool afterPoint = false;
    for (; i < text.size() && (isDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            afterPoint = true;
        } else if (!significant && text[i] != '0') {
            significant = true;
            if (afterPoint) --order;
        } else if (significant && !afterPoint) {
            ++order;
        } else if (!significant && afterPoint) {
            --order;
        }
    }
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        for (; i < text.size() && isDigit(text[i]); ++i)
            exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000);
        if (negative) exponent = -exponent;
    }
    return order + exponent > 0;
}

std::string excerpt(std::string_view bytes) {
    constexpr std::size_t kMax = 40;
    std::string out;
    for (std::size_t i = 0; i < bytes.size() && i < kMax; ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (bytes.size() > kMax) out += "...";
    return out;
}

}  // namespace wb::dxf
