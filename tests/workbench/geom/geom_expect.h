// Comparing points within a tolerance, with the points named in the failure.
#pragma once
#include <gtest/gtest.h>

#include "host/gept3d.h"

#include "workbench/geom/Box.h"
#include "workbench/geom/Vector.h"

namespace wb::geom {

// Lets the geometry tests compare points and boxes within a tolerance and see the coordinates when
// a check fails. Host points pass through flatOf first, which drops their height, so a test that
// cares about z has to check it separately.
inline Vec2 flatOf(const AcGePoint3d& p) { return {p.x, p.y}; }

// GoogleTest finds this through the namespace of its argument, so it has to stay beside Vec2.
inline void PrintTo(Vec2 p, std::ostream* out) { *out << '(' << p.x << ", " << p.y << ')'; }

inline ::testing::AssertionResult near(Vec2 actual, Vec2 expected, double tolerance = 1e-9)
{
    // A coordinate that is not a number makes this comparison false, so it is reported as a
    // failure.
    if (distance(actual, expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not within " << tolerance
                                         << " of (" << expected.x << ", " << expected.y << ")";
}

inline ::testing::AssertionResult near(const Box& actual, const Box& expected, double tolerance = 1e-9)
{
    if (distance(actual.min, expected.min) <= tolerance && distance(actual.max, expected.max) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "box (" << actual.min.x << ", " << actual.min.y << ")–(" << actual.max.x
                                         << ", " << actual.max.y << ") is not (" << expected.min.x << ", "
                                         << expected.min.y << ")–(" << expected.max.x << ", " << expected.max.y << ")";
}

}  // namespace wb::geom
