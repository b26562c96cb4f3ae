#include <algorithm>

#include "workbench/db/Entities.h"

using wb::db::isFinitePoint;
using wb::db::PolylineVertex;
using wb::db::Transform;

namespace {

bool isValidVertex(const PolylineVertex& v)
{
    return isFinitePoint(v.point) && std::isfinite(v.bulge) && v.startWidth >= 0.0 && v.endWidth >= 0.0;
}

// Widths scale with the polyline; a mirror turns every arc segment the other way.
void transformVertices(std::vector<PolylineVertex>& vertices, const Transform& t)
{
    const double scale = t.scale();
    for (PolylineVertex& v : vertices) {
        v.point = t.point(v.point);
        v.startWidth *= scale;
        v.endWidth *= scale;
        if (t.mirrors())
            v.bulge = -v.bulge;
    }
}

}  // namespace

Acad::ErrorStatus AcDbPolyline::setVertices(std::vector<PolylineVertex> vertices)
{
    const bool valid = std::all_of(vertices.begin(), vertices.end(), isValidVertex);
    return change(valid, [&] { m_f.vertices = std::move(vertices); });
}

Acad::ErrorStatus AcDbPolyline::setClosed(bool closed)
{
    return change(true, [&] { m_f.flags = closed ? m_f.flags | 1 : m_f.flags & ~1; });
}

void AcDbPolyline::applyTransform(const Transform& t)
{
    transformVertices(m_f.vertices, t);
    m_f.constantWidth *= t.scale();
}

Acad::ErrorStatus AcDb2dPolyline::setVertexPoint(std::size_t i, const AcGePoint3d& p)
{
    return change(i < m_f.vertices.size() && isFinitePoint(p), [&] { m_f.vertices[i].point = p; });
}

Acad::ErrorStatus AcDb2dPolyline::setClosed(bool closed)
{
    return change(true, [&] { m_f.flags = closed ? m_f.flags | 1 : m_f.flags & ~1; });
}

void AcDb2dPolyline::applyTransform(const Transform& t)
{
    transformVertices(m_f.vertices, t);
    m_f.startWidth *= t.scale();
    m_f.endWidth *= t.scale();
}
