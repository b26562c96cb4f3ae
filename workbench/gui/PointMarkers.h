// POINT entities drawn as the drawing's point style says ($PDMODE, $PDSIZE): a dot, nothing, a
// plus, a cross or a short tick, each alone or in a circle, a square or both. A size of 0 or less
// is taken from the drawing's extents (5 % of their height, or that share of it for a negative
// size), since a plotted drawing has no screen to measure.
#pragma once
#include "workbench/gui/Graphics.h"

class AcDbEntity;

namespace wb::gui {

struct PointStyle {
    int mode = 0;        // $PDMODE
    double size = 0.0;   // drawing units, already settled
};

// False (nothing added) for an entity that is no POINT.
bool addPointMarker(EntityGraphics& out, const AcDbEntity& entity, const Affine2& toWorld, const PointStyle& style);

}  // namespace wb::gui
