/*
 * Estimates the outline of single-line and multi-line text without font metrics. The number of
 * drawn characters gives a width, the alignment or attachment places the box about an anchor, and
 * a shared helper slants, turns and moves its four corners. MTEXT is first split into plain lines,
 * and the longest sets the width unless the entity has one of its own. Both estimates are empty
 * when no character counts as drawn, and use the caller's fallback height when the entity's is not
 * positive.
 */
#include "workbench/editor/TextBoxEstimate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "host/dbents.h"
#include "workbench/db/Access.h"

namespace wb::editor {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx. Skipping them counts a character once, by its
// lead byte: "é" is C3 A9 and counts as one.
bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The lines of MTEXT contents without their format codes, for counting characters.
std::vector<std::string> mtextLines(const std::string& contents)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const char c = contents[i];
        // Bare braces only group formatting. Escaped ones never get here, because the backslash
        // before them is met first and takes the next character with it.
        if (c == '{' || c == '}')
            continue;
        if (c == '\n') {
            lines.emplace_back();
            continue;
        }
        // A backslash that ends the contents has no code after it and is kept as a plain
        // character.
        if (c != '\\' || i + 1 >= contents.size()) {
            lines.back() += c;
            continue;
        }
        const char code = contents[++i];
        if (code == 'P') {
            lines.emplace_back();
        } else if (code == '\\' || code == '{' || code == '}') {
            lines.back() += code;
        } else if (code == '~') {
            lines.back() += ' ';
        } else if (std::strchr("LlOoKk", code) == nullptr) {
            // Codes with an argument run to their semicolon (\f…; \H…; \S…;).
            const std::size_t end = contents.find(';', i);
            // Stacked text is drawn, so its argument stays: "\S1/2;" adds "1/2", three characters.
            if (code == 'S' && end != std::string::npos)
                lines.back() += contents.substr(i + 1, end - i - 1);
            // Stops on the semicolon, which the loop's own step then passes. Without one, the rest
            // of the contents is taken as the argument and dropped.
            i = end == std::string::npos ? contents.size() : end;
        }
    }
    return lines;
}

std::vector<Vec2> placedBox(double x0, double x1, double y0, double y1, double oblique, Vec2 anchor,
                            double rotation)
{
    // The slant is measured from the anchor's height (y = 0), so corners below it move the
    // opposite way to those above.
    const double shear = std::tan(oblique);
    std::vector<Vec2> box = {
        {x0 + y0 * shear, y0}, {x1 + y0 * shear, y0}, {x1 + y1 * shear, y1}, {x0 + y1 * shear, y1}};
    // Rotation comes first, while the anchor is still the origin; after the move the box would
    // swing around the block's origin instead.
    const Affine2 place = Affine2::rotation(rotation).then(Affine2::translation(anchor));
    for (Vec2& p : box)
        p = place.apply(p);
    return box;
}

}  // namespace

std::size_t shownCharacterCount(const std::string& utf8)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (isUtf8Continuation(utf8[i]))
            continue;
        if (utf8.compare(i, 2, "%%") == 0 && i + 2 < utf8.size()) {
            const char code = static_cast<char>(std::tolower(static_cast<unsigned char>(utf8[i + 2])));
            if (std::isdigit(static_cast<unsigned char>(code))) {
                // With the loop's own step this passes all five characters, as in "%%176".
                i += 4;  // %%nnn
                ++count;
            } else {
                i += 2;
                // "%%c20" counts 3, "%%u20" only 2.
                count += (code == 'o' || code == 'u') ? 0 : 1;
            }
            continue;
        }
        ++count;
    }
    return count;
}

std::vector<Vec2> estimateTextBox(const AcDbText& text, const std::string& shown, double fallbackHeight)
{
    const std::size_t n = shownCharacterCount(shown);
    if (n == 0)
        return {};
    const double h = text.height() > 0.0 ? text.height() : fallbackHeight;
    const double wf = text.widthFactor() > 0.0 ? text.widthFactor() : 1.0;
    // Five characters of height 2.5 at width factor 1 give 5 * 2.5 * 0.8 = 10.
    double width = static_cast<double>(n) * h * wf * CHARACTER_WIDTH;
    const AcGePoint3d pos = text.position(), align = text.alignmentPoint();
    const int horizontal = text.horizontalMode();
    const int vertical = text.verticalMode();

    // Aligned and fit text run from the insertion point to the alignment point.
    if (horizontal == AcDb::kTextAlign || horizontal == AcDb::kTextFit) {
        // The two points fix both width and direction here, so the estimated width and the text's
        // own rotation are not used. Coincident points give no direction and fall through to the
        // ordinary estimate.
        const Vec2 run{align.x - pos.x, align.y - pos.y};
        if (length(run) > 0.0)
            return placedBox(0.0, length(run), 0.0, h, text.oblique(), {pos.x, pos.y}, std::atan2(run.y, run.x));
    }
    double x0 = 0.0;
    if (horizontal == AcDb::kTextCenter || horizontal == AcDb::kTextMid)
        x0 = -width / 2.0;
    else if (horizontal == AcDb::kTextRight)
        x0 = -width;
    // y0 is the baseline relative to the anchor. Bottom alignment leaves a third of the height for
    // descenders: at height 3 the box runs from 1 to 4 above the anchor.
    double y0 = 0.0;
    if (horizontal == AcDb::kTextMid || vertical == AcDb::kTextVertMid)
        y0 = -h / 2.0;
    else if (vertical == AcDb::kTextTop)
        y0 = -h;
    else if (vertical == AcDb::kTextBottom)
        y0 = h / 3.0;
    // Only left-aligned baseline text hangs on its insertion point; the other alignments are
    // placed by the alignment point.
    const bool fromPosition = horizontal == AcDb::kTextLeft && vertical == AcDb::kTextBase;
    const AcGePoint3d anchor = fromPosition ? pos : align;
    return placedBox(x0, x0 + width, y0, y0 + h, text.oblique(), {anchor.x, anchor.y}, text.rotation());
}

std::vector<Vec2> estimateMTextBox(const AcDbMText& mtext, double fallbackHeight)
{
    const std::vector<std::string> lines = mtextLines(db::Access::contents(mtext));
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, shownCharacterCount(line));
    if (longest == 0)
        return {};
    const double h = mtext.textHeight() > 0.0 ? mtext.textHeight() : fallbackHeight;
    const double width = mtext.width() > 0.0 ? mtext.width() : static_cast<double>(longest) * h * CHARACTER_WIDTH;
    // The line list starts with one entry, so size() - 1 cannot wrap. Three lines of height 3 give
    // 3 + 2 * 3 * 5/3 = 13.
    const double height = h + static_cast<double>(lines.size() - 1) * h * LINE_SPACING;
    // Attachment 1…9: rows top, middle, bottom; columns left, centre, right.
    const int attachment = std::clamp(db::Access::attachment(mtext), 1, 9) - 1;
    // Counted from 0, the remainder is the column and the quotient the row. Attachment 6 becomes
    // 5: column 2, row 1, so the box lies wholly left of the location and is centred on it
    // vertically.
    const double x0 = -width * (attachment % 3) / 2.0;
    const double y1 = height * (attachment / 3) / 2.0;
    const AcGePoint3d at = mtext.location();
    return placedBox(x0, x0 + width, y1 - height, y1, 0.0, {at.x, at.y}, mtext.rotation());
}

}  // namespace wb::editor
