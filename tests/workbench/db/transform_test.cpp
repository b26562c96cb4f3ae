// Entities carried through placements: every point of the shape lands where the placement takes
// it (checked on points of the curve, not on the fields), and what cannot follow refuses whole.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/workbench/db/db_fixture.h"
#include "workbench/db/Access.h"
#include "workbench/db/Entities.h"
#include "workbench/db/EntityTransform.h"
#include "workbench/db/ForeignEntity.h"

using wb::db::Transform;

namespace {

constexpr double PI = std::numbers::pi;

// Compares with an absolute tolerance, as the rotated points go through sines and cosines and are
// not exact.
void expectNear(const AcGePoint3d& a, const AcGePoint3d& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

AcGePoint3d onArc(const AcDbArc& arc, double angle)
{
    return {arc.center().x + arc.radius() * std::cos(angle), arc.center().y + arc.radius() * std::sin(angle), 0.0};
}

// The point at parameter t, which is not the polar angle. The minor axis is the major axis turned
// a quarter turn counterclockwise and multiplied by the ratio: t = 0 gives center + (m.x, m.y), t
// = PI/2 gives center + r * (-m.y, m.x).
AcGePoint3d onEllipse(const AcDbEllipse& e, double t)
{
    const AcGePoint3d m = e.majorAxis();
    const double r = e.radiusRatio();
    return {e.center().x + m.x * std::cos(t) - r * m.y * std::sin(t), e.center().y + m.y * std::cos(t) + r * m.x * std::sin(t), 0.0};
}

struct Placement {
    const char* name;
    Transform t;
};

// Each placement keeps shapes similar, with one scale in all directions, so arcs stay circular.
// The last is a rotation followed by a mirror, and still counts as a mirror.
const Placement kPlacements[] = {
    {"move", Transform::translation(3, -2)},
    {"rotate", Transform::rotation(PI / 3, {1, 1, 0})},
    {"scale", Transform::scaling(2.5, {-4, 2, 0})},
    {"mirror", Transform::mirroring({0, 0, 0}, {1, 2, 0})},
    {"rotate then mirror", Transform::rotation(0.4).then(Transform::mirroring({5, 0, 0}, {5, 1, 0}))},
};

class Transforms : public DbFixture {
protected:
    // Appends the entity, transforms it while open for write and returns the same object.
    // Ownership passes to the drawing, which is why the reference can still be read after the
    // close. The entity itself is changed, so callers who need the old shape must copy it first.
    template <typename Entity>
    Entity& placed(Entity* entity, const Transform& t)
    {
        const AcDbObjectId id = appendToModelSpace(entity);
        AcDbEntity* open = nullptr;
        EXPECT_EQ(acdbOpenAcDbEntity(open, id, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(wb::db::transformEntity(*open, t), Acad::eOk);
        open->close();
        return *entity;
    }
};

TEST_F(Transforms, ArcsRunFromTheImageOfTheirStartToTheImageOfTheirEnd)
{
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        const AcDbArc before(AcGePoint3d(2, 3, 0), 4, 0.3, 2.0);
        auto& arc = placed(new AcDbArc(before), p.t);
        // For the mirror through the origin and (1, 2), whose axis lies at about 1.107, an angle a
        // becomes 2.214 - a. The run from 0.3 to 2.0 thus becomes 0.214 to 1.914: the new start
        // comes from the old end.
        const AcGePoint3d start = p.t.point(onArc(before, 0.3)), end = p.t.point(onArc(before, 2.0));
        // A mirror reverses the run, so the image of the old end is the new start.
        expectNear(onArc(arc, arc.startAngle()), p.t.mirrors() ? end : start);
        expectNear(onArc(arc, arc.endAngle()), p.t.mirrors() ? start : end);
        // Matching ends would also fit the complementary arc, so the middle is checked as well;
        // 1.15 is halfway between 0.3 and 2.0. If the end is below the start, the run passes
        // through zero and needs a full turn added: from 5.5 to 1.0 the middle is (6.5 + 6.283) /
        // 2 = 6.39, not 3.25.
        expectNear(onArc(arc, (arc.startAngle() + arc.endAngle() + (arc.endAngle() < arc.startAngle() ? 2 * PI : 0)) / 2),
                   p.t.point(onArc(before, 1.15)));
    }
}

TEST_F(Transforms, EllipticArcsKeepTheirPointsUnderEveryPlacement)
{
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        AcDbEllipse before;
        // A partial ellipse with ratio 0.4, running from parameter 0.5 to 2.5; a full one would
        // have no distinct ends to follow.
        before.raw() = {AcGePoint3d(1, 1, 0), AcGePoint3d(6, 2, 0), 0.4, 0.5, 2.5};
        auto& e = placed(new AcDbEllipse(before), p.t);
        const AcGePoint3d start = p.t.point(onEllipse(before, 0.5)), end = p.t.point(onEllipse(before, 2.5));
        expectNear(onEllipse(e, e.startParam()), p.t.mirrors() ? end : start);
        expectNear(onEllipse(e, e.endParam()), p.t.mirrors() ? start : end);
    }
}

TEST_F(Transforms, PolylineArcsTurnTheOtherWayInAMirrorAndWidthsScale)
{
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        auto* polyline = new AcDbPolyline();
        polyline->raw().vertices = {{AcGePoint3d(0, 0, 0), 1.0, 1.0, 0.5, 0}, {AcGePoint3d(10, 0, 0), 0, 0, 0, 0}};
        const auto& v = placed(polyline, p.t).vertices();
        expectNear(v[1].point, p.t.point({10, 0, 0}));
        // The sign of a bulge gives the side the arc turns to, so a mirror flips it. Its size is a
        // ratio and survives scaling, whereas a width is a length: 1.0 becomes 2.5 under the
        // "scale" placement.
        EXPECT_DOUBLE_EQ(v[0].bulge, p.t.mirrors() ? -0.5 : 0.5);
        EXPECT_NEAR(v[0].startWidth, p.t.scale(), 1e-12);
    }
}

TEST_F(Transforms, ABlockReferencePlacesItsBlockWhereThePlacementTakesIt)
{
    // A point of the block at (2, 1) is drawn at position + R(rotation)·(scale·p).
    const auto drawn = [](const AcDbBlockReference& r, AcGePoint3d p) {
        const double* s = wb::db::Access::scale(r);
        const double x = p.x * s[0], y = p.y * s[1], c = std::cos(r.rotation()), n = std::sin(r.rotation());
        return AcGePoint3d(r.position().x + c * x - n * y, r.position().y + n * x + c * y, 0.0);
    };
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        auto* reference = new AcDbBlockReference();
        wb::db::Access::position(*reference) = {5, 5, 0};
        wb::db::Access::rotation(*reference) = 0.7;
        // Only the first factor is changed, so the block is stretched along its own x axis. A
        // rotation or mirror put on the wrong axis would then move the drawn points.
        wb::db::Access::scale(*reference)[0] = 2.0;
        // The copy must be taken before placed, which changes the reference itself.
        const AcDbBlockReference before(*reference);
        const auto& after = placed(reference, p.t);
        expectNear(drawn(after, {2, 1, 0}), p.t.point(drawn(before, {2, 1, 0})));
        // A second point in another direction, since a wrong angle and position could together
        // still put one point right.
        expectNear(drawn(after, {-1, 3, 0}), p.t.point(drawn(before, {-1, 3, 0})));
    }
}

TEST_F(Transforms, WhatCannotFollowRefusesAndStaysAsItWas)
{
    // Doubles one axis and keeps the other, which would turn a circle into an ellipse.
    const Transform stretch{2.0, 0.0, 0.0, 1.0, 0.0, 0.0};
    const Transform mirror = Transform::mirroring({0, 0, 0}, {0, 1, 0});
    struct Case {
        const char* name;
        AcDbEntity* entity;
        Transform t;
    };
    auto* face = new wb::db::ForeignEntity("3DFACE");
    face->points() = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // The face is refused even for a plain move. Each entity is handed to the drawing in the loop,
    // so the pointers here remain readable afterwards.
    const Case cases[] = {
        {"circle stretched", new AcDbCircle(AcGePoint3d(1, 1, 0), 2), stretch},
        {"text mirrored", new AcDbText(AcGePoint3d(1, 1, 0), "T", AcDbObjectId::kNull, 2.5), mirror},
        {"hatch mirrored", new AcDbHatch(), mirror},
        {"face moved", face, Transform::translation(1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AcDbObjectId id = appendToModelSpace(c.entity);
        AcDbEntity* open = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(open, id, AcDb::kForWrite), Acad::eOk);
        // canTransform gives the answer in advance, and transformEntity must agree with it.
        EXPECT_FALSE(wb::db::canTransform(*open, c.t));
        EXPECT_EQ(wb::db::transformEntity(*open, c.t), Acad::eNotApplicable);
        open->close();
    }
    EXPECT_EQ(AcDbCircle::cast(cases[0].entity)->radius(), 2.0);
    EXPECT_EQ(face->points()[1], AcGePoint3d(1, 0, 0));
    EXPECT_EQ(wb::db::entityTypeName(*face), "3DFACE");
    // Points follow anything, a stretch included.
    EXPECT_TRUE(wb::db::canTransform(AcDbPoint(AcGePoint3d(1, 1, 0)), stretch));
}

TEST_F(Transforms, ATransformIsOneUndoableChange)
{
    // Appended before the command begins, so the undo below takes back the rotation and not the
    // line itself.
    const AcDbObjectId id = appendToModelSpace(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    wb::db::impl(db).undo().beginCommand("ROTATE");
    AcDbEntity* open = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(open, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(wb::db::transformEntity(*open, Transform::rotation(PI / 2)), Acad::eOk);
    open->close();
    wb::db::impl(db).undo().endCommand();
    // The quarter turn takes the end point from (1, 0) to (0, 1), and a single undo brings it
    // back. peek reads the object without opening it, so nothing has to be closed.
    expectNear(AcDbLine::cast(wb::db::impl(db).peek(id))->endPoint(), {0, 1, 0});
    wb::db::impl(db).undo().undo();
    expectNear(AcDbLine::cast(wb::db::impl(db).peek(id))->endPoint(), {1, 0, 0});
}

}  // namespace
