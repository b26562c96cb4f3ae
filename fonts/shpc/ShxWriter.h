// The compiled form of a shape source, as the host family's readers expect it:
// "AutoCAD-86 shapes 1.0", "AutoCAD-86 unifont 1.0" or "AutoCAD-86 bigfont 1.0".
#pragma once
#include <string>

#include "ShapeSource.h"

namespace shpc {

// The bytes of the compiled font.
std::string compileShapes(const ShapeSource& source);

}  // namespace shpc
