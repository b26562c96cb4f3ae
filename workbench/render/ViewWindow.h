// Which part of the drawing an image shows when nobody says: all of it, with a margin.
#pragma once
#include "workbench/render/Box.h"

namespace wb::render {

// A window around `extents` with a margin of 2 % on every side; a unit square round the origin
// for an empty drawing.
Box windowAround(const Box& extents);

}  // namespace wb::render
