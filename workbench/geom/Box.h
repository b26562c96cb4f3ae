// An axis-parallel box in the plane; built from a first point and grown by `add`.
#pragma once
#include <algorithm>
#include <optional>

#include "workbench/geom/Vector.h"

namespace wb::geom {

struct Box {
    Vec2 min;
    Vec2 max;

    static Box around(Vec2 p) { return {p, p}; }
    void add(Vec2 p)
    {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    void add(const Box& other)
    {
        add(other.min);
        add(other.max);
    }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool contains(const Box& inner) const { return contains(inner.min) && contains(inner.max); }
    bool overlaps(const Box& o) const { return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y; }
    double width() const { return max.x - min.x; }
    double height() const { return max.y - min.y; }
    // The longer side: the size by which tolerances relative to the box are measured.
    double size() const { return std::max(width(), height()); }
};

// Grows an optional box, starting it with the first point.
inline void grow(std::optional<Box>& box, Vec2 p)
{
    if (box)
        box->add(p);
    else
        box = Box::around(p);
}

inline void grow(std::optional<Box>& box, const std::optional<Box>& other)
{
    if (!other)
        return;
    grow(box, other->min);
    box->add(other->max);
}

}  // namespace wb::geom
