#include "workbench/gui/ForeignGraphics.h"

#include <cmath>
#include <numbers>

#include "workbench/db/EntityOutline.h"
#include "workbench/gui/ArcPlacement.h"

namespace wb::gui {
namespace {

constexpr double TURN = 2.0 * std::numbers::pi;

std::vector<Vec2> flat(const std::vector<AcGePoint3d>& points)
{
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (const AcGePoint3d& p : points)
        out.push_back({p.x, p.y});
    return out;
}

std::vector<Vec2> placed(std::vector<Vec2> points, const Affine2& toWorld)
{
    for (Vec2& p : points)
        p = toWorld.apply(p);
    return points;
}

void addCircleGrips(EntityGraphics& out, const ArcGraphic& arc, const Affine2& toWorld)
{
    out.grips.push_back(toWorld.apply(arc.center));
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double a = quarter * TURN / 4.0;
        out.grips.push_back(toWorld.apply({arc.center.x + arc.radius * std::cos(a), arc.center.y + arc.radius * std::sin(a)}));
    }
}

void addArcEntity(EntityGraphics& out, const db::EntityOutline& e, Vec2 center, const Affine2& toWorld)
{
    double sweep = TURN;
    if (e.dxfType == "ARC" && e.startAngle != e.endAngle) {
        sweep = std::fmod(e.endAngle - e.startAngle, TURN);
        if (sweep <= 0.0)
            sweep += TURN;
    }
    const ArcGraphic arc{center, e.radius, sweep == TURN ? 0.0 : e.startAngle, sweep};
    addArc(out, arc, toWorld);
    if (sweep == TURN) {
        addCircleGrips(out, arc, toWorld);
        return;
    }
    out.grips.push_back(toWorld.apply(center));
    for (double a : {arc.start, arc.start + sweep})
        out.grips.push_back(toWorld.apply({center.x + e.radius * std::cos(a), center.y + e.radius * std::sin(a)}));
}

// A polyline's straight runs become one polyline each, its bulged segments arcs.
void addPolyline(EntityGraphics& out, const db::EntityOutline& e, const std::vector<Vec2>& points, const Affine2& toWorld)
{
    const std::size_t n = points.size();
    const std::size_t segments = e.closed ? n : n - 1;
    PolylineGraphic run;
    bool anyArc = false;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec2 from = points[i], to = points[(i + 1) % n];
        const double bulge = i < e.bulges.size() ? e.bulges[i] : 0.0;
        if (const auto arc = arcOfBulge(from, to, bulge)) {
            anyArc = true;
            if (run.points.size() > 1)
                out.polylines.push_back(std::move(run));
            run = {};
            addArc(out, *arc, toWorld);
            continue;
        }
        if (run.points.empty())
            run.points.push_back(toWorld.apply(from));
        run.points.push_back(toWorld.apply(to));
    }
    if (!anyArc && e.closed && run.points.size() > 2) {
        run.points.pop_back();
        run.closed = true;
    }
    if (run.points.size() > 1)
        out.polylines.push_back(std::move(run));
    for (const Vec2& p : points)
        out.grips.push_back(toWorld.apply(p));
}

void addByExtents(EntityGraphics& out, const std::vector<Vec2>& points, const Affine2& toWorld)
{
    out.byExtents = true;
    Box box = Box::around(toWorld.apply(points.front()));
    for (const Vec2& p : points)
        box.add(toWorld.apply(p));
    if (box.min.x == box.max.x && box.min.y == box.max.y) {
        out.dots.push_back(box.min);
        return;
    }
    out.polylines.push_back({{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}, true, false});
}

}  // namespace

void addForeignGraphics(EntityGraphics& out, const db::EntityOutline& entity, const Affine2& toWorld)
{
    const std::vector<Vec2> points = flat(entity.points);
    if (points.empty())
        return;
    const std::string& type = entity.dxfType;
    if (type == "LINE" && points.size() == 2) {
        out.polylines.push_back({placed(points, toWorld), false, false});
        out.grips.push_back(toWorld.apply(points[0]));
        out.grips.push_back(toWorld.apply((points[0] + points[1]) * 0.5));
        out.grips.push_back(toWorld.apply(points[1]));
    } else if ((type == "CIRCLE" || type == "ARC") && entity.radius > 0.0) {
        addArcEntity(out, entity, points[0], toWorld);
    } else if (type == "POINT") {
        out.dots.push_back(toWorld.apply(points[0]));
        out.grips.push_back(out.dots.back());
    } else if ((type == "LWPOLYLINE" || type == "POLYLINE") && points.size() > 1) {
        addPolyline(out, entity, points, toWorld);
    } else if ((type == "SOLID" || type == "TRACE") && points.size() == 4) {
        // Corners come in zigzag order: 1 2 4 3 goes round the outline.
        out.polylines.push_back({placed({points[0], points[1], points[3], points[2]}, toWorld), true, true});
        for (const Vec2& p : out.polylines.back().points)
            out.grips.push_back(p);
    } else if (type == "3DFACE" && points.size() == 4) {
        out.polylines.push_back({placed(points, toWorld), true, false});
        for (const Vec2& p : out.polylines.back().points)
            out.grips.push_back(p);
    } else {
        addByExtents(out, points, toWorld);
    }
}

}  // namespace wb::gui
