#include "ShapeSource.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>
#include <string_view>

namespace shpc {

namespace {

constexpr std::size_t kMaxDefinitionBytes = 2000;  // the host family's limit for one shape

std::string_view trim(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::string_view withoutComment(std::string_view line)
{
    const auto semicolon = line.find(';');
    return semicolon == std::string_view::npos ? line : line.substr(0, semicolon);
}

// A number as shape sources write them: decimal, or hexadecimal when it begins with 0.
std::optional<long> parseNumber(std::string_view token)
{
    token = trim(token);
    bool negative = false;
    if (!token.empty() && (token.front() == '-' || token.front() == '+')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    if (token.empty())
        return std::nullopt;
    const int base = token.size() > 1 && token.front() == '0' ? 16 : 10;
    long value = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value, base);
    if (ec != std::errc() || end != token.data() + token.size())
        return std::nullopt;
    return negative ? -value : value;
}

std::vector<std::string_view> splitFields(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find_first_of(separators, start);
        const auto piece = text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        fields.push_back(trim(piece));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return fields;
}

class Parser {
public:
    std::variant<ShapeSource, SourceError> run(const std::string& text)
    {
        std::istringstream in(text);
        std::string raw;
        while (std::getline(in, raw)) {
            ++m_line;
            const std::string_view line = trim(withoutComment(raw));
            if (line.empty())
                continue;
            if (!(m_pending ? readBytes(line) : readHeader(line)))
                return m_error;
        }
        if (m_pending)
            return SourceError{m_pendingStart, "the definition of shape " + std::to_string(m_number) + " has " +
                                                   std::to_string(m_current.bytes.size()) + " of its " +
                                                   std::to_string(m_expected) + " bytes"};
        if (!m_source.hasInfo)
            return SourceError{m_line, "no font record (*0 or *UNIFONT)"};
        return m_source;
    }

private:
    bool fail(std::string message)
    {
        m_error = SourceError{m_line, std::move(message)};
        return false;
    }

    bool readHeader(std::string_view line)
    {
        if (line.front() != '*')
            return fail("expected a shape header \"*number,bytes,name\", found \"" + std::string(line) + "\"");
        line.remove_prefix(1);
        if (line.size() >= 7 && std::string_view(line.substr(0, 7)) == "BIGFONT")
            return readBigfontHeader(line.substr(7));

        const auto firstComma = line.find(',');
        const auto secondComma = firstComma == std::string_view::npos ? firstComma : line.find(',', firstComma + 1);
        if (secondComma == std::string_view::npos)
            return fail("a shape header needs a number, a byte count and a name");
        const std::string_view numberField = trim(line.substr(0, firstComma));
        const std::string_view countField = line.substr(firstComma + 1, secondComma - firstComma - 1);
        m_current = ShapeDefinition{std::string(trim(line.substr(secondComma + 1))), {}, m_line};

        const auto count = parseNumber(countField);
        if (!count || *count < 1 || static_cast<std::size_t>(*count) > kMaxDefinitionBytes)
            return fail("byte count \"" + std::string(trim(countField)) + "\" is not between 1 and " +
                        std::to_string(kMaxDefinitionBytes));
        m_expected = static_cast<std::size_t>(*count);

        if (numberField == "UNIFONT") {
            if (m_source.hasInfo || !m_source.shapes.empty())
                return fail("*UNIFONT must be the first record");
            m_source.kind = FontKind::Unifont;
            m_number = 0;
        } else {
            const auto number = parseNumber(numberField);
            if (!number || *number < 0 || *number > 0xFFFF)
                return fail("shape number \"" + std::string(numberField) + "\" is not between 0 and 65535");
            m_number = static_cast<std::uint32_t>(*number);
            if (m_number == 0 && m_source.kind == FontKind::Unifont)
                return fail("a Unicode font has its font record in *UNIFONT, not in shape 0");
            if (m_number == 0 && m_source.hasInfo)
                return fail("shape 0 is defined twice");
            if (m_number != 0 && m_source.shapes.count(m_number))
                return fail("shape " + std::to_string(m_number) + " is defined twice (first on line " +
                            std::to_string(m_source.shapes.at(m_number).line) + ")");
        }
        m_pending = true;
        m_pendingStart = m_line;
        return true;
    }

    bool readBigfontHeader(std::string_view rest)
    {
        if (m_source.hasInfo || !m_source.shapes.empty())
            return fail("*BIGFONT must be the first record");
        const auto fields = splitFields(trim(rest), ",");
        if (fields.size() < 2)
            return fail("*BIGFONT needs the number of shapes and the number of escape ranges");
        const auto ranges = parseNumber(fields[1]);
        if (!ranges || *ranges < 0 || fields.size() != 2 + 2 * static_cast<std::size_t>(*ranges))
            return fail("*BIGFONT gives " + std::string(fields[1]) + " escape ranges but " +
                        std::to_string(fields.size() - 2) + " range bounds follow");
        for (std::size_t i = 2; i + 1 < fields.size(); i += 2) {
            const auto first = parseNumber(fields[i]);
            const auto last = parseNumber(fields[i + 1]);
            if (!first || !last || *first < 0 || *last > 0xFF || *first > *last)
                return fail("escape range " + std::string(fields[i]) + "-" + std::string(fields[i + 1]) +
                            " is not a range of lead bytes");
            m_source.ranges.emplace_back(static_cast<std::uint16_t>(*first), static_cast<std::uint16_t>(*last));
        }
        m_source.kind = FontKind::Bigfont;
        return true;
    }

    bool readBytes(std::string_view line)
    {
        for (std::string_view token : splitFields(line, ",")) {
            while (!token.empty() && (token.front() == '(' || token.front() == ')'))
                token.remove_prefix(1);
            while (!token.empty() && (token.back() == '(' || token.back() == ')'))
                token.remove_suffix(1);
            if (token.empty())
                continue;
            const auto value = parseNumber(token);
            if (!value || *value < -128 || *value > 255)
                return fail("\"" + std::string(token) + "\" is not a byte (-128 to 255, hexadecimal with a leading 0)");
            if (m_current.bytes.size() == m_expected)
                return fail("shape " + std::to_string(m_number) + " has more than its " +
                            std::to_string(m_expected) + " bytes");
            m_current.bytes.push_back(static_cast<std::uint8_t>(*value & 0xFF));
        }
        if (m_current.bytes.size() < m_expected)
            return true;
        if (m_current.bytes.back() != 0)
            return fail("the definition of shape " + std::to_string(m_number) + " does not end with 0");
        m_pending = false;
        if (m_number == 0) {
            m_source.info = std::move(m_current);
            m_source.hasInfo = true;
        } else {
            m_source.shapes.emplace(m_number, std::move(m_current));
        }
        return true;
    }

    ShapeSource m_source;
    SourceError m_error;
    ShapeDefinition m_current;
    std::uint32_t m_number = 0;
    std::size_t m_expected = 0;
    bool m_pending = false;
    int m_pendingStart = 0;
    int m_line = 0;
};

}  // namespace

std::variant<ShapeSource, SourceError> parseShapeSource(const std::string& text)
{
    return Parser().run(text);
}

}  // namespace shpc
