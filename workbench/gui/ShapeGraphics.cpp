#include "workbench/gui/ShapeGraphics.h"

#include "workbench/geom/Flatten.h"

namespace wb::gui {
namespace {

void extend(PolylineGraphic& run, const std::vector<Vec2>& points)
{
    for (const Vec2& p : points)
        if (run.points.empty() || run.points.back() != p)
            run.points.push_back(p);
}

void paintFilled(EntityGraphics& out, const geom::Shape& shape)
{
    PolylineGraphic area{{}, true, true};
    for (const geom::Curve& curve : shape.curves)
        extend(area, geom::flatten(curve, geom::flatteningTolerance(curve)));
    if (area.points.size() > 1 && area.points.front() == area.points.back())
        area.points.pop_back();
    out.polylines.push_back(std::move(area));
}

void paintCurves(EntityGraphics& out, const geom::Shape& shape)
{
    PolylineGraphic run;
    bool onlyStraight = true;
    const auto endRun = [&] {
        if (run.points.size() > 1)
            out.polylines.push_back(std::move(run));
        run = {};
    };
    for (const geom::Curve& curve : shape.curves) {
        if (const auto* point = std::get_if<geom::Point>(&curve)) {
            out.dots.push_back(point->at);
        } else if (const auto* arc = std::get_if<geom::Arc>(&curve)) {
            onlyStraight = false;
            endRun();
            out.arcs.push_back(*arc);
        } else {
            onlyStraight = onlyStraight && std::holds_alternative<geom::Segment>(curve);
            if (!run.points.empty() && run.points.back() != geom::startPoint(curve))
                endRun();
            extend(run, geom::flatten(curve, geom::flatteningTolerance(curve)));
        }
    }
    // Straight sides that come back to their start are drawn as one closed outline.
    if (onlyStraight && run.points.size() > 3 && run.points.front() == run.points.back() &&
        run.points.size() == shape.curves.size() + 1) {
        run.points.pop_back();
        run.closed = true;
    }
    endRun();
}

}  // namespace

void addShapeGraphics(EntityGraphics& out, geom::Shape shape)
{
    if (shape.filled)
        paintFilled(out, shape);
    else
        paintCurves(out, shape);
    out.shapes.push_back(std::move(shape));
}

}  // namespace wb::gui
