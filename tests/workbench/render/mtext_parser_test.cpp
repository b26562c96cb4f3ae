// MTEXT format codes as a table: what each contents string becomes. Paragraphs are separated by
// " | "; each fragment is written "[format]text", the format listing only what differs from the
// entity's (H height, W width factor, Q obliquing, T tracking, A line alignment, C colour index,
// c true colour, f TrueType family, F font file, b bold, i italic, L underline, O overline,
// K strike-through); a stack is written "upper/lower", "upper^lower" or "upper#lower".
#include <gtest/gtest.h>

#include <sstream>

#include "workbench/render/MTextParser.h"
#include "workbench/render/Utf8Text.h"

namespace {

using namespace wb::render;

// Turns a parsed document back into one readable string, so that each format code can be tested as
// a single table row. describe() walks the paragraphs and their fragments, taking the bracketed
// prefix from formatOf() and the characters from textOf(); the test compares the result with the
// expected text. An item that carries a font number is shown as '#', whatever its character.
std::string textOf(const std::vector<TextItem>& items)
{
    std::u32string text;
    for (const TextItem& item : items)
        text.push_back(item.fontCode >= 0 ? U'#' : item.ch);
    return encodeUtf8(text);
}

// The values compared against are the entity's defaults, and the height 2.0 must equal the one the
// test passes to parseMText, or each fragment would show an H. Codes appear in the fixed order
// below, not in the order they were written in the contents.
std::string formatOf(const SpanFormat& f)
{
    std::ostringstream out;
    if (f.height != 2.0)
        out << " H" << f.height;
    if (f.widthFactor != 1.0)
        out << " W" << f.widthFactor;
    if (f.obliqueDegrees != 0.0)
        out << " Q" << f.obliqueDegrees;
    if (f.tracking != 1.0)
        out << " T" << f.tracking;
    if (f.lineAlignment != 0)
        out << " A" << f.lineAlignment;
    if (f.aci != 256)
        out << " C" << f.aci;
    // std::hex stays in force on the stream, hence the switch back to decimal. Leading zeros are
    // not printed.
    if (f.rgb)
        out << " c" << std::hex << *f.rgb << std::dec;
    if (!f.fontFamily.empty())
        out << " f" << f.fontFamily;
    if (!f.fontFile.empty())
        out << " F" << f.fontFile;
    if (f.bold)
        out << " b";
    if (f.italic)
        out << " i";
    if (f.underline)
        out << " L";
    if (f.overline)
        out << " O";
    if (f.strike)
        out << " K";
    // Each part starts with a space, so the first character is dropped.
    const std::string s = out.str();
    return s.empty() ? "" : "[" + s.substr(1) + "]";
}

// The format is printed for each fragment anew: text without a bracket has the entity's format and
// does not continue the one before. In "[H4]ab" only the a is 4 high. Neighbouring fragments that
// both have the default format look like one.
std::string describe(const MTextDocument& document)
{
    std::string out;
    for (std::size_t p = 0; p < document.size(); ++p) {
        if (p)
            out += " | ";
        const MTextParagraph& paragraph = document[p];
        // A paragraph that sets no alignment of its own gets no mark, which keeps it distinct from
        // an explicit left.
        if (paragraph.alignment == MTextParagraph::Centre)
            out += "<centre>";
        else if (paragraph.alignment == MTextParagraph::Right)
            out += "<right>";
        else if (paragraph.alignment == MTextParagraph::Left)
            out += "<left>";
        for (const MTextFragment& fragment : paragraph.fragments) {
            out += formatOf(fragment.format) + textOf(fragment.items);
            if (fragment.stack != MTextFragment::None)
                out += std::string(1, static_cast<char>(fragment.stack)) + textOf(fragment.lower);
        }
    }
    return out;
}

struct Case {
    const char* what;
    const char* contents;
    const char* parsed;
};

class MTextCodes : public testing::TestWithParam<Case> {};

TEST_P(MTextCodes, Parse)
{
    const CodePage cp1251("ANSI_1251");
    // With an entity height of 2, \H1.5x; gives 3. The contents are added to the message because
    // the described string alone does not show which codes led to it.
    EXPECT_EQ(describe(parseMText(GetParam().contents, 2.0, cp1251)), GetParam().parsed) << GetParam().contents;
}

// Malformed input splits in two: a code without its semicolon stays as text, while a terminated
// one with an unusable value, such as \Hbig;, is swallowed and changes nothing. Unmatched braces
// disappear. \P, \N, \X and a newline each end a paragraph, so "\P\P" yields three empty ones. The
// number in \c has red in its lowest byte, which is why 255 comes out as ff0000. In "11/2" the
// first 1 is ordinary text before the stack 1/2.
INSTANTIATE_TEST_SUITE_P(
    Codes, MTextCodes,
    testing::Values(
        Case{"plain", "abc", "abc"},
        Case{"paragraphs", "a\\Pb\\Nc\\Xd", "a | b | c | d"},
        Case{"newline_character", "a\nb", "a | b"},
        Case{"empty_paragraphs", "\\P\\P", " |  | "},
        Case{"absolute_height", "a\\H3.5;b", "a[H3.5]b"},
        Case{"relative_height", "a\\H1.5x;b", "a[H3]b"},
        Case{"height_in_braces", "{\\H4;a}b", "[H4]ab"},
        Case{"unterminated_height_is_text", "a\\H2.5", "a\\H2.5"},
        Case{"height_that_is_not_a_number", "\\Hbig;a", "a"},
        Case{"width_oblique_tracking", "\\W0.8;\\Q15;\\T2;a", "[W0.8 Q15 T2]a"},
        Case{"line_alignment", "\\A1;a", "[A1]a"},
        Case{"colour_index", "\\C1;a\\C256;b", "[C1]ab"},
        Case{"true_colour_from_blue_green_red", "\\c255;a", "[cff0000]a"},
        Case{"truetype_font", "{\\fArial|b1|i1|c0|p34;a}b", "[fArial b i]ab"},
        Case{"shx_font", "{\\Fromans.shx|c0;a}", "[Fromans.shx]a"},
        Case{"toggles", "\\La\\lb\\Oc\\od\\Ke\\kf", "[L]ab[O]cd[K]ef"},
        Case{"toggles_end_with_their_braces", "{\\La}b", "[L]ab"},
        Case{"combined_codes", "{\\H3;\\C1;\\Lx}y", "[H3 C1 L]xy"},
        Case{"horizontal_stack", "1\\S1/2;", "11/2"},
        Case{"tolerance_stack", "\\S+0.1^ -0.2;", "+0.1^-0.2"},
        Case{"diagonal_stack", "\\S3#4;", "3#4"},
        Case{"stack_with_escaped_separator", "\\S1\\/2/3;", "1/2/3"},
        Case{"stack_without_separator_is_text", "\\Sab;", "ab"},
        Case{"unterminated_stack_is_text", "\\S1/2", "\\S1/2"},
        Case{"stack_with_codes", "\\S%%p1^2;", "±1^2"},
        Case{"paragraph_alignment", "\\pxqc;a\\P\\pqr;b", "<centre>a | <right>b"},
        Case{"paragraph_indents_only", "\\pxi1,l2;a", "a"},
        Case{"escaped_characters", "\\\\\\{\\}", "\\{}"},
        Case{"non_breaking_space", "a\\~b", "a\u00A0b"},
        Case{"lone_backslash_at_the_end", "a\\", "a\\"},
        Case{"unknown_code_is_text", "a\\qb", "a\\qb"},
        Case{"unmatched_closing_brace", "a}b{c", "abc"},
        Case{"percent_codes", "%%d%%p%%c%%%", "°±⌀%"},
        Case{"font_number", "%%142", "#"},
        Case{"unicode_escape", "\\U+0416", "Ж"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

}  // namespace
