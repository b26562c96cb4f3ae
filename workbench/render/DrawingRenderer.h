// Draws a drawing's model space on a QPainter: text as the fonts draw it, with the geometry
// the database keeps around it, and measures what model space covers (its extents).
#pragma once
#include <QColor>
#include <QPainter>

#include "workbench/render/Box.h"
#include "workbench/render/DrawingContext.h"

namespace wb::render {

// Draws what lies in `visible` (drawing units) through `drawingToDevice`.
void drawModelSpace(QPainter& painter, const QTransform& drawingToDevice, const Box& visible,
                    const DrawingContext& context, const QColor& foreground);

// What model space covers: text boxes and the points of the geometry.
Box modelSpaceExtents(const DrawingContext& context);

}  // namespace wb::render
