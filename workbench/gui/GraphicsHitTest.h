// How graphics meet a point or a window, measured on the shapes they are painted from: the
// distance from a point (a pick within the pick box), lying wholly inside a window (window
// selection) and touching it (crossing selection).
#pragma once
#include "workbench/gui/Graphics.h"

namespace wb::gui {

// 0 inside a text's box or a filled area; infinite for graphics with nothing in them.
double distanceTo(const EntityGraphics& graphics, Vec2 p);
bool liesInside(const EntityGraphics& graphics, const Box& window);
bool touches(const EntityGraphics& graphics, const Box& window);

}  // namespace wb::gui
