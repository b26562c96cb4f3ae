// The text of a drawing's entity laid out where the entity puts it, in the coordinates of the
// block the entity lies in: TEXT, ATTDEF (its tag; its value where `definitionShowsValue`, for
// constant attributes of referenced blocks), ATTRIB, MTEXT, and the text of a dimension
// (from its block when it has one, else its override or measurement at the text position), and
// the MTEXT content of a multileader. Invisible attributes and entities without text give nothing.
#pragma once
#include <optional>

#include "host/dbents.h"
#include "workbench/render/DrawingContext.h"
#include "workbench/render/TextLayout.h"

namespace wb::render {

std::optional<TextLayout> layoutEntityText(const AcDbEntity& entity, const DrawingContext& context,
                                           bool definitionShowsValue = false);
// The box of that layout alone; single-line text is measured without keeping its glyphs.
std::optional<Quad> entityTextBox(const AcDbEntity& entity, const DrawingContext& context,
                                  bool definitionShowsValue = false);

}  // namespace wb::render
