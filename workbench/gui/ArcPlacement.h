// Arcs as the view keeps them: exact while a block's placement keeps circles round (moved,
// turned, scaled alike in x and y, mirrored), as fine polylines when it squashes them.
#pragma once
#include <optional>

#include "workbench/gui/Graphics.h"

namespace wb::gui {

// The arc of a polyline segment from `from` to `to` with `bulge` (the tangent of a quarter of the
// swept angle, positive counter-clockwise); none for a straight segment.
std::optional<ArcGraphic> arcOfBulge(Vec2 from, Vec2 to, double bulge);

// Adds an arc given in a block's coordinates, placed by `toWorld`.
void addArc(EntityGraphics& out, const ArcGraphic& arc, const Affine2& toWorld);

}  // namespace wb::gui
