// The box a text covers, estimated from its fields until the renderer measures real glyphs:
// each character is taken as CHARACTER_WIDTH times the height wide (times the width factor),
// lines of MTEXT as LINE_SPACING times the height apart. Boxes are in the coordinates of the
// text's block.
#pragma once
#include <string>
#include <vector>

#include "workbench/editor/Geometry.h"

class AcDbText;
class AcDbMText;

namespace wb::editor {

constexpr double CHARACTER_WIDTH = 0.8;
constexpr double LINE_SPACING = 5.0 / 3.0;

// Characters as drawn: a %% code is one character (or none for the underline and overline
// switches).
std::size_t shownCharacterCount(const std::string& utf8);

// The outline of a single-line text showing `shown`; empty when nothing is drawn.
std::vector<Vec2> estimateTextBox(const AcDbText& text, const std::string& shown, double fallbackHeight);
std::vector<Vec2> estimateMTextBox(const AcDbMText& mtext, double fallbackHeight);

}  // namespace wb::editor
