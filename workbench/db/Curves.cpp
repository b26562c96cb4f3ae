#include <cmath>
#include <numbers>

#include "workbench/db/Entities.h"
#include "workbench/db/Validate.h"

using wb::db::isFinitePoint;
using wb::db::Transform;

namespace {

constexpr double TURN = 2.0 * std::numbers::pi;

// Angles kept in [0, 2π), as the file's degrees are read.
double normalized(double radians)
{
    double a = std::fmod(radians, TURN);
    return a < 0.0 ? a + TURN : a;
}

}  // namespace

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& p) { return change(isFinitePoint(p), [&] { m_f.start = p; }); }
Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& p) { return change(isFinitePoint(p), [&] { m_f.end = p; }); }

void AcDbLine::applyTransform(const Transform& t)
{
    m_f.start = t.point(m_f.start);
    m_f.end = t.point(m_f.end);
}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& p) { return change(isFinitePoint(p), [&] { m_f.center = p; }); }
Acad::ErrorStatus AcDbCircle::setRadius(double r) { return change(wb::db::isPositiveFinite(r), [&] { m_f.radius = r; }); }

void AcDbCircle::applyTransform(const Transform& t)
{
    m_f.center = t.point(m_f.center);
    m_f.radius *= t.scale();
}

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& p) { return change(isFinitePoint(p), [&] { m_f.center = p; }); }
Acad::ErrorStatus AcDbArc::setRadius(double r) { return change(wb::db::isPositiveFinite(r), [&] { m_f.radius = r; }); }
Acad::ErrorStatus AcDbArc::setStartAngle(double a) { return change(std::isfinite(a), [&] { m_f.startAngle = normalized(a); }); }
Acad::ErrorStatus AcDbArc::setEndAngle(double a) { return change(std::isfinite(a), [&] { m_f.endAngle = normalized(a); }); }

void AcDbArc::applyTransform(const Transform& t)
{
    m_f.center = t.point(m_f.center);
    m_f.radius *= t.scale();
    // A mirror reverses the direction of travel: the old end becomes the start.
    const double start = normalized(t.angle(m_f.startAngle)), end = normalized(t.angle(m_f.endAngle));
    m_f.startAngle = t.mirrors() ? end : start;
    m_f.endAngle = t.mirrors() ? start : end;
}

Acad::ErrorStatus AcDbEllipse::setCenter(const AcGePoint3d& p) { return change(isFinitePoint(p), [&] { m_f.center = p; }); }

Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& center, const AcGePoint3d& majorAxis, double radiusRatio,
                                   double startParam, double endParam)
{
    const bool valid = isFinitePoint(center) && isFinitePoint(majorAxis) && (majorAxis.x != 0.0 || majorAxis.y != 0.0) &&
                       radiusRatio > 0.0 && radiusRatio <= 1.0 && std::isfinite(startParam) && std::isfinite(endParam);
    return change(valid, [&] { m_f = {center, majorAxis, radiusRatio, startParam, endParam}; });
}

void AcDbEllipse::applyTransform(const Transform& t)
{
    m_f.center = t.point(m_f.center);
    m_f.majorAxis = t.vector(m_f.majorAxis);
    if (t.mirrors()) {
        // The minor axis turns the other way round the major one: parameter t becomes -t.
        const double start = TURN - m_f.endParam, end = TURN - m_f.startParam;
        m_f.startParam = start;
        m_f.endParam = end;
    }
}

Acad::ErrorStatus AcDbSpline::setControlPoint(std::size_t i, const AcGePoint3d& p)
{
    return change(i < m_f.controlPoints.size() && isFinitePoint(p), [&] { m_f.controlPoints[i] = p; });
}

Acad::ErrorStatus AcDbSpline::setFitPoint(std::size_t i, const AcGePoint3d& p)
{
    return change(i < m_f.fitPoints.size() && isFinitePoint(p), [&] { m_f.fitPoints[i] = p; });
}

void AcDbSpline::applyTransform(const Transform& t)
{
    for (AcGePoint3d& p : m_f.controlPoints)
        p = t.point(p);
    for (AcGePoint3d& p : m_f.fitPoints)
        p = t.point(p);
    m_f.startTangent = t.vector(m_f.startTangent);
    m_f.endTangent = t.vector(m_f.endTangent);
}

Acad::ErrorStatus AcDbLeader::setVertexAt(std::size_t i, const AcGePoint3d& p)
{
    return change(i < m_f.vertices.size() && isFinitePoint(p), [&] { m_f.vertices[i] = p; });
}

void AcDbLeader::applyTransform(const Transform& t)
{
    for (AcGePoint3d& p : m_f.vertices)
        p = t.point(p);
    // A direction keeps its length (a move leaves it exactly as it was).
    const AcGePoint3d direction = t.vector(m_f.horizontalDirection);
    m_f.horizontalDirection = {direction.x / t.scale(), direction.y / t.scale(), direction.z};
    m_f.blockOffset = t.vector(m_f.blockOffset);
    m_f.annotationOffset = t.vector(m_f.annotationOffset);
}
