#include "workbench/render/DrawingRenderer.h"

#include "workbench/db/EntityOutline.h"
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

Box boundsOf(const std::vector<QPointF>& points)
{
    Box box;
    for (const QPointF& p : points)
        box.add(p);
    return box;
}

}  // namespace

ModelSpaceScene collectModelSpace(const DrawingContext& context)
{
    const wb::db::DatabaseImpl& db = context.database.impl();
    ModelSpaceScene scene;
    walkBlock(db, db.modelSpace(), [&](const AcDbEntity& entity, const QTransform& toDrawing, bool referenced) {
        if (const std::optional<wb::db::EntityOutline> outline = wb::db::outlineOf(entity)) {
            for (std::vector<QPointF>& line : foreignGeometry(*outline)) {
                for (QPointF& p : line)
                    p = toDrawing.map(p);
                scene.extents.add(boundsOf(line));
                scene.geometry.push_back(std::move(line));
            }
            return;
        }
        if (std::optional<TextLayout> text = layoutEntityText(entity, context, referenced)) {
            if (!toDrawing.isIdentity())
                text->transform(toDrawing);
            scene.extents.add(text->box.bounds());
            scene.texts.push_back(std::move(*text));
        }
    });
    return scene;
}

void paintScene(QPainter& painter, const ModelSpaceScene& scene, const QTransform& drawingToDevice, const Box& visible,
                const QColor& foreground)
{
    QPen pen(foreground);
    pen.setCosmetic(true);
    painter.setPen(pen);
    std::vector<QPointF> device;
    for (const auto& line : scene.geometry) {
        if (!overlaps(boundsOf(line), visible))
            continue;
        device.clear();
        for (const QPointF& p : line)
            device.push_back(drawingToDevice.map(p));
        if (device.size() == 1)
            painter.drawPoint(device.front());
        else
            painter.drawPolyline(device.data(), static_cast<int>(device.size()));
    }
    QPainterTextPainter textPainter(painter, drawingToDevice, foreground);
    for (const TextLayout& text : scene.texts)
        if (overlaps(text.box.bounds(), visible))
            paintText(text, textPainter);
}

}  // namespace wb::render
