#include "workbench/render/DrawingRenderer.h"

#include "workbench/db/ForeignEntity.h"
#include "workbench/render/BlockWalk.h"
#include "workbench/render/EntityText.h"
#include "workbench/render/ForeignGeometry.h"
#include "workbench/render/QPainterTextPainter.h"

namespace wb::render {

namespace {

bool overlaps(const Box& a, const Box& b)
{
    return !a.empty && !b.empty && a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

Box boundsOf(const std::vector<QPointF>& points, const QTransform& toDrawing)
{
    Box box;
    for (const QPointF& p : points)
        box.add(toDrawing.map(p));
    return box;
}

void drawGeometry(QPainter& painter, const std::vector<std::vector<QPointF>>& lines, const QTransform& toDevice)
{
    std::vector<QPointF> device;
    for (const auto& line : lines) {
        device.clear();
        for (const QPointF& p : line)
            device.push_back(toDevice.map(p));
        if (device.size() == 1)
            painter.drawPoint(device.front());
        else
            painter.drawPolyline(device.data(), static_cast<int>(device.size()));
    }
}

}  // namespace

void drawModelSpace(QPainter& painter, const QTransform& drawingToDevice, const Box& visible,
                    const DrawingContext& context, const QColor& foreground)
{
    const wb::db::DatabaseImpl& db = context.database.impl();
    QPainterTextPainter textPainter(painter, drawingToDevice, foreground);
    QPen geometryPen(foreground);
    geometryPen.setCosmetic(true);
    walkBlock(db, db.modelSpace(), [&](const AcDbEntity& entity, const QTransform& toDrawing) {
        if (const auto* foreign = dynamic_cast<const wb::db::ForeignEntity*>(&entity)) {
            const auto lines = foreignGeometry(*foreign);
            Box box;
            for (const auto& line : lines)
                box.add(boundsOf(line, toDrawing));
            if (!overlaps(box, visible))
                return;
            painter.setPen(geometryPen);
            drawGeometry(painter, lines, toDrawing * drawingToDevice);
            return;
        }
        std::optional<TextLayout> text = layoutEntityText(entity, context);
        if (!text)
            return;
        if (!toDrawing.isIdentity())
            text->transform(toDrawing);
        if (overlaps(text->box.bounds(), visible))
            paintText(*text, textPainter);
    });
}

Box modelSpaceExtents(const DrawingContext& context)
{
    const wb::db::DatabaseImpl& db = context.database.impl();
    Box extents;
    walkBlock(db, db.modelSpace(), [&](const AcDbEntity& entity, const QTransform& toDrawing) {
        if (const auto* foreign = dynamic_cast<const wb::db::ForeignEntity*>(&entity)) {
            for (const auto& line : foreignGeometry(*foreign))
                extents.add(boundsOf(line, toDrawing));
            return;
        }
        if (std::optional<TextLayout> text = layoutEntityText(entity, context)) {
            text->transform(toDrawing);
            extents.add(text->box.bounds());
        }
    });
    return extents;
}

}  // namespace wb::render
