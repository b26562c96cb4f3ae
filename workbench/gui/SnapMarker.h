// The object snap marker drawn over the view where a click would snap: a shape for each mode
// (a square at an end, a triangle at a middle, a circle at a centre, a diamond at a quadrant, a
// cross at an intersection, …) with its name beside it as a tooltip.
#pragma once
#include <QColor>
#include <QPointF>
#include <QString>

#include "workbench/geom/Vector.h"

class QPainter;

namespace wb::gui {

struct SnapMarker {
    geom::Vec2 at;  // world
    int mode = 0;   // an OSMODE bit
    QString name;   // as the tooltip shows it
};

void paintSnapMarker(QPainter& painter, QPointF at, const SnapMarker& marker, const QColor& tipInk,
                     const QColor& tipPaper);

}  // namespace wb::gui
