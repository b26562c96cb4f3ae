// TEXT, ATTDEF, ATTRIB and MTEXT as the view shows them until the renderer's text layout draws
// them: each line of text placed in the box the editor estimates for picking, so what is seen
// is what a pick finds. The %% codes and MTEXT format codes are reduced to plain characters.
#pragma once
#include <string>

#include "workbench/gui/Graphics.h"

class AcDbEntity;

namespace wb::gui {

// Adds the text lines of a text entity; false when the entity is not one. `inBlockDefinition`:
// an attribute definition there shows its value only when it is constant.
bool addTextGraphics(EntityGraphics& out, const AcDbEntity& entity, bool inBlockDefinition,
                     double fallbackHeight, const Affine2& toWorld);

// A single-line text string with its %% codes turned into the characters they stand for.
QString shownText(const std::string& utf8);
// The lines of MTEXT contents without their format codes.
std::vector<QString> plainMTextLines(const std::string& utf8);

}  // namespace wb::gui
