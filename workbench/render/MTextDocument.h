// MTEXT contents after its format codes are read: paragraphs of fragments, each fragment with
// the format in force (font, height, width factor, obliquing, tracking, colour, alignment
// within the line) and either plain characters or a stack (\S: upper and lower part).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "workbench/render/TextItem.h"

namespace wb::render {

struct SpanFormat {
    std::string fontFamily;  // \f: a TrueType family; empty with fontFile empty: the style's font
    std::string fontFile;    // \F: a font file (SHX, or TrueType by its extension)
    bool bold = false;
    bool italic = false;
    double height = 0.0;          // drawing units
    double widthFactor = 1.0;     // \W
    double obliqueDegrees = 0.0;  // \Q
    double tracking = 1.0;        // \T: factor on the spacing between characters
    int aci = 256;                // \C: colour index; 256 by layer, 0 by block
    std::optional<std::uint32_t> rgb;  // \c: true colour 0xRRGGBB
    int lineAlignment = 0;        // \A: 0 bottom (baseline), 1 centre, 2 top
    bool overline = false;
    bool underline = false;
    bool strike = false;

    bool operator==(const SpanFormat&) const = default;
};

struct MTextFragment {
    enum Stack : char { None = 0, Tolerance = '^', Horizontal = '/', Diagonal = '#' };
    SpanFormat format;
    std::vector<TextItem> items;  // the text, or a stack's upper part
    std::vector<TextItem> lower;  // a stack's lower part
    Stack stack = None;
};

struct MTextParagraph {
    enum Alignment { ByAttachment, Left, Centre, Right };
    Alignment alignment = ByAttachment;  // \pq
    std::vector<MTextFragment> fragments;
};

using MTextDocument = std::vector<MTextParagraph>;

}  // namespace wb::render
