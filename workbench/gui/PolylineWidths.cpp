#include "workbench/gui/PolylineWidths.h"

#include <algorithm>
#include <cmath>

#include "workbench/db/Entities.h"
#include "workbench/geom/Curve.h"

namespace wb::gui {
namespace {

// Pieces of a whole turn a bulged band's edges are cut into.
constexpr int PIECES_PER_TURN = 72;
// A join sharper than this (mitre length over half the width) is left as the bands meet.
constexpr double MITRE_LIMIT = 8.0;

struct Vertex {
    Vec2 at;
    double startWidth, endWidth, bulge;
};

// One segment as a band: its left and right edges from its start to its end.
struct Band {
    std::vector<Vec2> left, right;
    double startWidth = 0.0, endWidth = 0.0;
};

Band bandOf(const Vertex& from, Vec2 to)
{
    Band band{{}, {}, from.startWidth, from.endWidth};
    const auto edgePoint = [&](Vec2 at, Vec2 direction, double width) {
        const Vec2 n = geom::perpendicular(direction) * (width / 2.0 / geom::length(direction));
        band.left.push_back(at + n);
        band.right.push_back(at - n);
    };
    if (const std::optional<geom::Arc> arc = geom::arcOfBulge(from.at, to, from.bulge)) {
        const int pieces = std::max(2, static_cast<int>(std::ceil(std::fabs(arc->sweep) / geom::TURN * PIECES_PER_TURN)));
        for (int i = 0; i <= pieces; ++i) {
            const double angle = arc->start + arc->sweep * i / pieces;
            const Vec2 travel = geom::perpendicular(arc->pointAt(angle) - arc->center) * (arc->sweep > 0 ? 1.0 : -1.0);
            edgePoint(arc->pointAt(angle), travel, from.startWidth + (from.endWidth - from.startWidth) * i / pieces);
        }
    } else if (geom::distance(from.at, to) > 0.0) {
        edgePoint(from.at, to - from.at, from.startWidth);
        edgePoint(to, to - from.at, from.endWidth);
    }
    return band;
}

// Where the line through a, b meets the line through c, d; none when they run parallel.
std::optional<Vec2> meet(Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    const Vec2 r = b - a, s = d - c;
    const double den = geom::cross(r, s);
    if (std::fabs(den) < 1e-12 * geom::length(r) * geom::length(s))
        return std::nullopt;
    return a + r * (geom::cross(c - a, s) / den);
}

// Bands of equal width at their join meet in a mitre, as a wide polyline's corners are drawn.
void join(Band& in, Band& out)
{
    if (in.left.size() < 2 || out.left.size() < 2 || in.endWidth != out.startWidth || in.endWidth <= 0.0)
        return;
    const double limit = in.endWidth / 2.0 * MITRE_LIMIT;
    for (auto [a, b] : {std::pair{&in.left, &out.left}, {&in.right, &out.right}}) {
        const std::optional<Vec2> corner = meet((*a)[a->size() - 2], a->back(), (*b)[1], b->front());
        if (corner && geom::distance(*corner, a->back()) <= limit) {
            a->back() = *corner;
            b->front() = *corner;
        }
    }
}

}  // namespace

bool addWidePolyline(EntityGraphics& out, const AcDbEntity& entity, const Affine2& toWorld)
{
    std::vector<Vertex> vertices;
    bool closed = false;
    if (const auto* light = AcDbPolyline::cast(&entity)) {
        closed = light->isClosed();
        const double constant = light->constantWidth();
        for (const db::PolylineVertex& v : light->vertices()) {
            const bool own = v.startWidth > 0.0 || v.endWidth > 0.0;
            vertices.push_back({{v.point.x, v.point.y}, own ? v.startWidth : constant, own ? v.endWidth : constant, v.bulge});
        }
    } else if (const auto* heavy = AcDb2dPolyline::cast(&entity)) {
        closed = heavy->isClosed();
        for (const db::PolylineVertex& v : heavy->vertices()) {
            const bool own = v.startWidth > 0.0 || v.endWidth > 0.0;
            vertices.push_back({{v.point.x, v.point.y}, own ? v.startWidth : heavy->defaultStartWidth(),
                                own ? v.endWidth : heavy->defaultEndWidth(), v.bulge});
        }
    } else {
        return false;
    }
    const bool wide = std::any_of(vertices.begin(), vertices.end(),
                                  [](const Vertex& v) { return v.startWidth > 0.0 || v.endWidth > 0.0; });
    if (!wide || vertices.size() < 2)
        return false;
    const std::size_t segments = closed ? vertices.size() : vertices.size() - 1;
    std::vector<Band> bands;
    for (std::size_t i = 0; i < segments; ++i)
        bands.push_back(bandOf(vertices[i], vertices[(i + 1) % vertices.size()].at));
    for (std::size_t i = 0; i + 1 < bands.size(); ++i)
        join(bands[i], bands[i + 1]);
    if (closed && bands.size() > 1)
        join(bands.back(), bands.front());
    const auto world = [&](Vec2 p) { return toWorld.apply(p); };
    for (const Band& band : bands) {
        if (band.left.size() < 2)
            continue;
        PolylineGraphic area{{}, true, true};
        for (const Vec2& p : band.left)
            area.points.push_back(world(p));
        for (auto p = band.right.rbegin(); p != band.right.rend(); ++p)
            area.points.push_back(world(*p));
        out.polylines.push_back(std::move(area));
    }
    return true;
}

}  // namespace wb::gui
