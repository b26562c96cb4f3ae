/*
 * Turns a hatch into polygons and cuts its pattern lines to them. The loops are flattened into
 * polygons, the hatch style picks those that bound the fill, and the pattern lines are crossed
 * with the polygons given, the pieces between paired crossings being split into dashes and dots.
 * Polygons are closed implicitly, without repeating their first point. The limit on strokes is
 * shared by the line families, and passing it ends the work with what was gathered so far.
 */
#include "workbench/geom/Hatch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "workbench/geom/Flatten.h"
#include "workbench/geom/Shape.h"

namespace wb::geom {

namespace {

// Families closer than this to the length of the area are taken as lying on one another.
constexpr double SMALLEST_SPACING = 1e-9;

// How many of the other polygons hold this one.
int depthOf(const std::vector<std::vector<Vec2>>& polygons, std::size_t index)
{
    // One corner speaks for the whole polygon, which holds as long as the loops do not cross one
    // another. The polygon must not be empty.
    const Vec2 probe = polygons[index].front();
    int depth = 0;
    for (std::size_t other = 0; other < polygons.size(); ++other)
        if (other != index && polygons[other].size() > 2 && insidePolygon(polygons[other], probe))
            ++depth;
    return depth;
}

// Where a line crosses the polygons' edges, as distances along it from its origin.
void crossings(const std::vector<std::vector<Vec2>>& polygons, Vec2 origin, Vec2 along, Vec2 across,
               std::vector<double>& out)
{
    out.clear();
    for (const std::vector<Vec2>& polygon : polygons)
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const double sp = dot(polygon[j] - origin, across), sq = dot(polygon[i] - origin, across);
            // A corner exactly on the line counts with the negative side, so a line through a
            // corner is not counted twice where it passes into the polygon, and an edge lying
            // along the line is skipped. Each closed polygon thus gives an even number of
            // crossings, and the division below never meets zero.
            if ((sp > 0.0) == (sq > 0.0))
                continue;
            const Vec2 at = polygon[j] + (polygon[i] - polygon[j]) * (sp / (sp - sq));
            out.push_back(dot(at - origin, along));
        }
    std::sort(out.begin(), out.end());
}

// The dashes of `line` between `from` and `to` along it, the pattern starting at its origin.
bool dashInterval(const HatchLine& line, double period, Vec2 origin, Vec2 along, double from, double to,
                  std::size_t limit, PatternStrokes& out)
{
    const auto at = [&](double u) { return origin + along * u; };
    // A pattern of nothing but dots has period 0 and would never advance, so it is drawn as a
    // continuous line.
    if (line.dashes.empty() || period <= 0.0) {
        out.dashes.push_back({at(from), at(to)});
        return out.dashes.size() + out.dots.size() <= limit;
    }
    // Starts at the last repeat at or before `from`, to keep the dashes in phase with the origin.
    // With dashes 2, −1 and the interval 7 to 11 it starts at 6 and yields 7 to 8 and 9 to 11.
    double position = std::floor(from / period) * period;
    while (position < to) {
        for (double element : line.dashes) {
            const double length = std::fabs(element);
            if (element > 0.0) {
                const double a = std::max(position, from), b = std::min(position + length, to);
                if (b > a)
                    out.dashes.push_back({at(a), at(b)});
            } else if (element == 0.0 && position >= from && position <= to) {
                out.dots.push_back(at(position));
            }
            position += length;
            if (out.dashes.size() + out.dots.size() > limit)
                return false;
        }
    }
    return true;
}

}  // namespace

std::vector<std::vector<Vec2>> hatchPolygons(const Hatch& hatch, double tolerance)
{
    std::vector<std::vector<Vec2>> polygons;
    for (const std::vector<Curve>& loop : hatch.loops) {
        std::vector<Vec2> polygon;
        for (const Curve& curve : loop)
            for (const Vec2& p : flatten(curve, tolerance))
                if (polygon.empty() || !(polygon.back() == p))
                    polygon.push_back(p);
        // Fewer than three points enclose no area, so such a loop is dropped.
        if (polygon.size() > 1 && polygon.front() == polygon.back())
            polygon.pop_back();
        if (polygon.size() > 2)
            polygons.push_back(std::move(polygon));
    }
    return polygons;
}

std::vector<std::vector<Vec2>> filledPolygons(const std::vector<std::vector<Vec2>>& polygons, HatchStyle style)
{
    if (style == HatchStyle::Normal)
        return polygons;
    // Outer keeps depth 1 because those polygons cut the holes under the even-odd rule; depth 2
    // would fill again inside them.
    const int deepest = style == HatchStyle::Outer ? 1 : 0;
    std::vector<std::vector<Vec2>> kept;
    for (std::size_t i = 0; i < polygons.size(); ++i)
        if (depthOf(polygons, i) <= deepest)
            kept.push_back(polygons[i]);
    return kept;
}

PatternStrokes patternStrokes(const std::vector<std::vector<Vec2>>& polygons, const std::vector<HatchLine>& lines,
                              std::size_t limit)
{
    PatternStrokes out;
    out.spacing = std::numeric_limits<double>::infinity();
    if (polygons.empty())
        return out;
    std::vector<double> cuts;
    for (const HatchLine& line : lines) {
        const Vec2 along{std::cos(line.angle), std::sin(line.angle)};
        const Vec2 across = perpendicular(along);
        // Just the part of the offset across the lines sets their spacing, and it may be negative.
        // The part along them shifts the dashes from one line to the next.
        const double spacing = dot(line.offset, across);
        if (!std::isfinite(spacing) || std::fabs(spacing) < SMALLEST_SPACING)
            continue;
        out.spacing = std::min(out.spacing, std::fabs(spacing));
        double low = std::numeric_limits<double>::infinity(), high = -low;
        for (const std::vector<Vec2>& polygon : polygons)
            for (const Vec2& p : polygon) {
                const double d = dot(p - line.base, across);
                low = std::min(low, d);
                high = std::max(high, d);
            }
        // Line k lies at k times the spacing: a range of 2 to 11 with spacing 3 gives k from 1 to
        // 3. A negative spacing, or no line in range, turns the bounds round; the swap then takes
        // in lines just outside, which cross nothing.
        double first = std::ceil(low / spacing), last = std::floor(high / spacing);
        if (first > last)
            std::swap(first, last);
        // Tested before any cutting, so a very dense family costs no work.
        if (last - first > static_cast<double>(limit)) {
            out.complete = false;
            return out;
        }
        double period = 0.0;
        for (double element : line.dashes)
            period += std::fabs(element);
        for (double k = first; k <= last; ++k) {
            const Vec2 origin = line.base + line.offset * k;
            crossings(polygons, origin, along, across, cuts);
            // The crossings are sorted, so by the even-odd rule the inside lies between the first
            // and second, the third and fourth, and so on.
            for (std::size_t i = 0; i + 1 < cuts.size(); i += 2)
                if (!dashInterval(line, period, origin, along, cuts[i], cuts[i + 1], limit, out)) {
                    out.complete = false;
                    return out;
                }
        }
    }
    return out;
}

}  // namespace wb::geom
