// Builds the graphics of an entity of a space: its own shapes, or for a block reference its
// attributes and its block (nested references too), for a dimension its block. It notes each
// block definition it went into, so the view knows what to redraw when a block changes.
// Entities of layers that are off are left out; inside a block, those of layer 0 take the layer of
// the reference, which was asked already.
#pragma once
#include <vector>

#include "host/dbid.h"
#include "workbench/gui/Graphics.h"

namespace wb::db {
class DatabaseImpl;
}
namespace wb::render {
struct DrawingContext;
class DrawingStyles;
}

namespace wb::gui {

class HiddenLayers;

// What building graphics draws on besides the database: which layers are off, the renderer's
// context for laying out text (the drawing's fonts and code page) and the drawing's styles (without
// them, no styles are noted: picking needs only the shapes).
struct GraphicsSources {
    const HiddenLayers& hidden;
    const render::DrawingContext& text;
    const render::DrawingStyles* styles = nullptr;
};

struct BuiltGraphics {
    EntityGraphics graphics;
    std::vector<AcDbObjectId> blocks;  // block definitions drawn, each once
};

BuiltGraphics buildGraphics(const db::DatabaseImpl& db, AcDbObjectId entity, const GraphicsSources& sources);

}  // namespace wb::gui
