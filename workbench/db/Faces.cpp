#include "workbench/db/Entities.h"

using wb::db::isFinitePoint;
using wb::db::Transform;

Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d& p) { return change(isFinitePoint(p), [&] { m_f.position = p; }); }

void AcDbPoint::applyTransform(const Transform& t) { m_f.position = t.point(m_f.position); }

Acad::ErrorStatus AcDbTrace::setPointAt(int i, const AcGePoint3d& p)
{
    return change(i >= 0 && i < 4 && isFinitePoint(p), [&] { m_f.corners[i] = p; });
}

void AcDbTrace::applyTransform(const Transform& t)
{
    for (AcGePoint3d& p : m_f.corners)
        p = t.point(p);
}

void AcDbHatch::applyTransform(const Transform& t)
{
    m_f.placement = m_f.placement.then(t);
    for (AcGePoint3d& p : m_f.outline)
        p = t.point(p);
    m_f.patternAngle += t.rotation();
    m_f.patternScale *= t.scale();
}
