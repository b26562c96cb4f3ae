// A drawing's model space as it is drawn: the laid-out text of every text entity, the lines of
// the geometry the database keeps around it, and what they cover (the extents); painted on a
// QPainter, skipping what lies outside the part shown.
#pragma once
#include <QColor>
#include <QPainter>
#include <vector>

#include "workbench/render/Box.h"
#include "workbench/render/DrawingContext.h"
#include "workbench/render/TextLayout.h"

namespace wb::render {

struct ModelSpaceScene {
    std::vector<TextLayout> texts;                  // in drawing coordinates
    std::vector<std::vector<QPointF>> geometry;     // polylines; a single point is a dot
    Box extents;
};

// Lays out and collects everything model space shows (block references expanded).
ModelSpaceScene collectModelSpace(const DrawingContext& context);

// Paints what lies in `visible` (drawing units) through `drawingToDevice`.
void paintScene(QPainter& painter, const ModelSpaceScene& scene, const QTransform& drawingToDevice, const Box& visible,
                const QColor& foreground);

}  // namespace wb::render
