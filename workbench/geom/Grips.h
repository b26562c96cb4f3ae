// Grips: the points of an entity a user grabs to change it, in its block's coordinates, and what
// dragging one does. A line has its ends and middle, a circle its centre and quadrants, an arc
// its centre, ends and middle, an ellipse its centre and axis ends, a spline its fit points (else
// its control points), a polyline or leader its vertices, a solid its corners, a point itself,
// a text its insertion point, a block reference and a dimension where they are placed. What the
// database keeps only as read has none.
#pragma once
#include <cstddef>
#include <vector>

#include "workbench/geom/Vector.h"

class AcDbEntity;

namespace wb::geom {

std::vector<Vec2> gripsOf(const AcDbEntity& entity);

// Whether dragging any grip of the entity moves it whole (text, block references, dimensions):
// the caller then moves it by the drag.
bool gripMovesWhole(const AcDbEntity& entity);

// Moves grip number `grip` (as gripsOf lists them) of a shape open for write to `to`: the end of
// a line (its middle moves it whole), the centre of a circle or arc (which moves it whole), a
// quadrant of a circle (its radius follows), an end or the middle of an arc (the arc then runs
// through the new point and the two others), an axis end of an ellipse, a vertex, a corner, a
// point. False when the entity has no such grip or the move would leave no sound shape (an arc
// through three points on one line, a circle of no radius); the setters record the undo.
bool moveGrip(AcDbEntity& entity, std::size_t grip, Vec2 to);

}  // namespace wb::geom
