// TEXT, ATTDEF, ATTRIB, MTEXT, a dimension's own text and a multileader's as the view shows them: laid out by the
// renderer, in the box it gives them; the glyphs are laid out again only when the text is drawn
// large enough to read them (see Scene::layoutOf).
#pragma once
#include "host/dbid.h"
#include "workbench/gui/Graphics.h"

class AcDbEntity;

namespace wb::render {
struct DrawingContext;
}

namespace wb::gui {

// Adds the text of a text entity; false when the entity carries no text of its own. In a block
// definition an attribute definition shows its value only when it is constant, and otherwise
// nothing (the references' attributes show instead).
bool addTextGraphics(EntityGraphics& out, AcDbObjectId id, const AcDbEntity& entity, bool inBlockDefinition,
                     const Affine2& toWorld, const render::DrawingContext& context);
// Adds the MTEXT content of a multileader, when it has one.
void addLeaderTextGraphics(EntityGraphics& out, AcDbObjectId id, const AcDbEntity& entity, const Affine2& toWorld,
                           const render::DrawingContext& context);

}  // namespace wb::gui
