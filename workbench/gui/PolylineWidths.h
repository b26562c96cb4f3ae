// A polyline drawn with width: LWPOLYLINE with a constant width or widths at its vertices,
// 2D POLYLINE with its vertices' widths. Each segment becomes a filled band that runs from its
// start width to its end width (along an arc for a bulged segment), bands of one width meeting
// in a mitre at their corners.
#pragma once
#include "workbench/gui/Graphics.h"

class AcDbEntity;

namespace wb::gui {

// False (nothing added) for an entity that is no polyline or has no width anywhere.
bool addWidePolyline(EntityGraphics& out, const AcDbEntity& entity, const Affine2& toWorld);

}  // namespace wb::gui
