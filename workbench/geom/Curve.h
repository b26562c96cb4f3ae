// The curves entities are made of, in the plane. Every curve has a direction: from its start
// to its end, in which its parameter grows.
#pragma once
#include <optional>
#include <variant>
#include <vector>

#include "workbench/geom/Vector.h"

namespace wb::geom {

// A drawn point (POINT, a vertex of a one-point polyline): no length, but it can be hit.
struct Point {
    Vec2 at;
};

struct Segment {
    Vec2 start;
    Vec2 end;
};

// A circular arc from the angle `start` over `sweep` radians (negative: clockwise); a sweep of a
// whole turn or more is the full circle.
struct Arc {
    Vec2 center;
    double radius = 0.0;
    double start = 0.0;
    double sweep = TURN;

    bool isCircle() const { return std::fabs(sweep) >= TURN; }
    Vec2 pointAt(double angle) const { return polar(center, angle, radius); }
    Vec2 startPoint() const { return pointAt(start); }
    Vec2 endPoint() const { return pointAt(start + sweep); }
    // Whether the direction from the centre at `angle` lies on the arc.
    bool spans(double angle) const;
    // Where `angle` is along the arc, 0 at its start, |sweep| at its end, in [0, a turn).
    double along(double angle) const;
};

// An elliptic arc: c + u·cos t + v·sin t for t from `start` over `sweep` (negative: backwards).
// u and v are conjugate half-diameters; for an ellipse as DXF keeps it, u is the major axis and
// v the minor one, turned a quarter counter-clockwise from it. Any affine map keeps this form.
struct Ellipse {
    Vec2 center;
    Vec2 u;
    Vec2 v;
    double start = 0.0;
    double sweep = TURN;

    bool isClosed() const { return std::fabs(sweep) >= TURN; }
    Vec2 pointAt(double t) const { return center + u * std::cos(t) + v * std::sin(t); }
    Vec2 tangentAt(double t) const { return v * std::cos(t) - u * std::sin(t); }
    Vec2 startPoint() const { return pointAt(start); }
    Vec2 endPoint() const { return pointAt(start + sweep); }
};

// A B-spline by its control points (with weights when rational) and knots, or, when it has
// none, by the points it passes through (fit points), which it then interpolates with a cubic.
struct Spline {
    int degree = 3;
    std::vector<double> knots;
    std::vector<Vec2> control;
    std::vector<double> weights;  // empty, or one for each control point
    std::vector<Vec2> fit;
    bool closed = false;

    // The spline as control points and knots: itself, or the cubic through its fit points.
    // None when there is nothing to make a curve of.
    std::optional<Spline> byControlPoints() const;
    // Parameter range of a spline given by control points.
    double firstParameter() const;
    double lastParameter() const;
    // A point of a spline given by control points (de Boor).
    Vec2 pointAt(double t) const;
};

using Curve = std::variant<Point, Segment, Arc, Ellipse, Spline>;

Vec2 startPoint(const Curve& curve);
Vec2 endPoint(const Curve& curve);
// Where along a curve: 0 at its start, 1 at its end; in proportion to the length on a segment,
// to the angle on an arc, to the parameter on an elliptic arc or a spline. Beyond [0, 1] a
// segment goes on along its line and an arc or elliptic arc around its circle or ellipse (a
// spline stops at its ends).
Vec2 pointAlong(const Curve& curve, double along);
// The point halfway along the curve.
Vec2 midPoint(const Curve& curve);
// The curve run the other way.
Curve reversed(const Curve& curve);

// The arc of a polyline segment from `from` to `to` with `bulge` (the tangent of a quarter of the
// swept angle, positive counter-clockwise); none for a straight segment.
std::optional<Arc> arcOfBulge(Vec2 from, Vec2 to, double bulge);
// A polyline's segments: straight or, with a bulge, arcs (bulges missing at the end are 0);
// closed, the last vertex joins the first. One vertex alone is a point.
std::vector<Curve> polylineCurves(const std::vector<Vec2>& vertices, const std::vector<double>& bulges, bool closed);
// The circle through three points; none when they lie on one line.
std::optional<Arc> circleThrough(Vec2 a, Vec2 b, Vec2 c);

}  // namespace wb::geom
