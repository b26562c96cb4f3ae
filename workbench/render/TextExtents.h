// The box of an entity's text as it is drawn, for picking and extents: rotated with the text,
// in the coordinates of the block the entity lies in (model space coordinates for entities in
// model space).
#pragma once
#include <optional>

#include "host/dbmain.h"
#include "workbench/render/DrawingContext.h"
#include "workbench/render/FontLibrary.h"
#include "workbench/render/TextLayout.h"

namespace wb::render {

// The rotated box of the text of a TEXT, ATTDEF, ATTRIB, MTEXT or dimension in its drawing;
// nullopt for other entities, invisible attributes, a dimension showing no text and entities
// outside any drawing. `definitionShowsValue`: an ATTDEF measured with its value, as a constant
// attribute of a referenced block is drawn, instead of its tag.
std::optional<Quad> textExtents(const AcDbEntity& entity, FontLibrary& fonts = FontLibrary::shared(),
                                bool definitionShowsValue = false);

// Finds the font of every text style of a drawing, as measuring its texts would: the fonts
// missing are noticed without laying out a single text.
void findStyleFonts(const AcDbDatabase& drawing, FontLibrary& fonts = FontLibrary::shared());

// Loads the fonts of every text style (and of text without one) with the glyphs most texts are
// made of — Latin, Cyrillic, the degree, plus-minus and diameter signs — so that threads that may
// use only loaded fonts lay most texts out themselves.
void loadCommonGlyphs(const AcDbDatabase& drawing, const DrawingContext& context);

}  // namespace wb::render
