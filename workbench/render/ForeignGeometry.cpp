#include "workbench/render/ForeignGeometry.h"

#include <cmath>
#include <numbers>

#include "workbench/render/Bulge.h"

namespace wb::render {

namespace {

std::vector<QPointF> circleArc(const QPointF& centre, double radius, double start, double end)
{
    double sweep = end - start;
    if (sweep <= 0.0)
        sweep += 2.0 * std::numbers::pi;
    const int steps = std::max(8, static_cast<int>(std::ceil(sweep / (std::numbers::pi / 32))));
    std::vector<QPointF> points;
    for (int i = 0; i <= steps; ++i) {
        const double a = start + sweep * i / steps;
        points.emplace_back(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
    }
    return points;
}

}  // namespace

std::vector<std::vector<QPointF>> foreignGeometry(const wb::db::EntityOutline& entity)
{
    const std::string& type = entity.dxfType;
    std::vector<QPointF> points;
    for (const AcGePoint3d& p : entity.points)
        points.emplace_back(p.x, p.y);
    if (points.empty())
        return {};
    if (type == "LINE" && points.size() >= 2)
        return {{points[0], points[1]}};
    if (type == "CIRCLE" || type == "ARC") {
        if (entity.radius <= 0.0)
            return {};
        const bool whole = type == "CIRCLE" || entity.startAngle == entity.endAngle;
        return {whole ? circleArc(points[0], entity.radius, 0.0, 2.0 * std::numbers::pi)
                      : circleArc(points[0], entity.radius, entity.startAngle, entity.endAngle)};
    }
    if (type == "POINT")
        return {{points[0]}};  // a dot
    if ((type == "SOLID" || type == "TRACE") && points.size() == 4)
        return {{points[0], points[1], points[3], points[2], points[0]}};  // the host's vertex order
    if (type == "3DFACE" && points.size() == 4)
        return {{points[0], points[1], points[2], points[3], points[0]}};
    if (type == "LWPOLYLINE" || type == "POLYLINE") {
        std::vector<QPointF> line{points[0]};
        const std::size_t segments = entity.closed ? points.size() : points.size() - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const double bulge = i < entity.bulges.size() ? entity.bulges[i] : 0.0;
            for (const QPointF& p : arcPoints(points[i], points[(i + 1) % points.size()], bulge))
                line.push_back(p);
        }
        return {line};
    }
    return {};
}

}  // namespace wb::render
