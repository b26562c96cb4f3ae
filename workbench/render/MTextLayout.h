// Placement of MTEXT: paragraphs broken into lines at spaces to fit the reference width (none
// when it is 0), each line 5/3 of its tallest text below the one above, lines aligned inside
// the text's box by the paragraph's alignment or else by the attachment point's column, and
// the box hung from the location at its attachment point (1 top left … 9 bottom right),
// rotated by the entity's rotation.
#pragma once
#include <QPointF>
#include <functional>

#include "workbench/render/MTextDocument.h"
#include "workbench/render/TextLayout.h"

namespace wb::render {

struct MTextFrame {
    QPointF location;
    double rotation = 0.0;  // radians
    double height = 1.0;    // the entity's text height, for empty lines
    double width = 0.0;     // reference width; 0: no wrapping
    int attachment = 1;
    double lineSpacingFactor = 1.0;
    Colour colour;
};

// The font of a fragment's format: the style's font unless \f or \F changed it.
using FontOfFormat = std::function<const Font&(const SpanFormat&)>;

TextLayout layoutMText(const MTextDocument& document, const MTextFrame& frame, const FontOfFormat& fontOf);

}  // namespace wb::render
