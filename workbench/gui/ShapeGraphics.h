// How the view paints a shape of the geometry model: straight runs as polylines, arcs as arcs
// (painted exactly at any zoom), elliptic arcs and splines as polylines within a tolerance,
// points as dots, filled areas as one filled outline.
#pragma once
#include "workbench/gui/Graphics.h"

namespace wb::gui {

// Adds a shape given in world coordinates: its painting, and the shape itself for hit tests.
void addShapeGraphics(EntityGraphics& out, geom::Shape shape);

}  // namespace wb::gui
