#include "workbench/render/HatchRecord.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <numbers>

#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"
#include "workbench/dxf/DrawingSource.h"
#include "workbench/dxf/RecordQuery.h"

namespace wb::render {

namespace {

using geom::Vec2;
using wb::dxf::Document;
using wb::dxf::TagIndex;

constexpr double DEGREE = std::numbers::pi / 180.0;
// More than this many paths, edges, vertices, knots or lines means a damaged record.
constexpr std::int64_t MOST = 1'000'000;

// Reads the tags of the hatch's own subclass in order; each read expects a group code and gives
// nothing (and stops) when the record says something else.
class Cursor {
public:
    Cursor(const Document& doc, TagIndex begin, TagIndex end) : m_doc(doc), m_at(begin), m_end(end) {}

    bool more() const { return m_ok && m_at < m_end; }
    int code() const { return m_doc.code(m_at); }
    void skip() { ++m_at; }
    bool ok() const { return m_ok; }

    double real(int code)
    {
        if (!expect(code))
            return 0.0;
        const auto value = m_doc.real(m_at++);
        m_ok = value && std::isfinite(*value);
        return m_ok ? *value : 0.0;
    }
    std::int64_t integer(int code)
    {
        if (!expect(code))
            return 0;
        const auto value = m_doc.integer(m_at++);
        m_ok = value.has_value();
        return value.value_or(0);
    }
    std::int64_t count(int code)
    {
        const std::int64_t n = integer(code);
        m_ok = m_ok && n >= 0 && n <= MOST;
        return m_ok ? n : 0;
    }
    Vec2 point(int xCode) { return {real(xCode), real(xCode + 10)}; }
    std::string_view text(int code) { return expect(code) ? m_doc.value(m_at++) : std::string_view(); }
    // A tag that may be there.
    bool at(int code) const { return more() && this->code() == code; }

private:
    bool expect(int code)
    {
        m_ok = m_ok && m_at < m_end && m_doc.code(m_at) == code;
        return m_ok;
    }

    const Document& m_doc;
    TagIndex m_at;
    TagIndex m_end;
    bool m_ok = true;
};

// An arc or elliptic arc of a boundary: angles in degrees, stored as if counter-clockwise; a
// clockwise edge runs from -start to -end.
void sweepOf(double startDegrees, double endDegrees, bool counterClockwise, double& start, double& sweep)
{
    double span = std::fmod(endDegrees - startDegrees, 360.0);
    if (span <= 0.0)
        span += 360.0;
    if (std::fabs(endDegrees - startDegrees) >= 360.0)
        span = 360.0;
    start = (counterClockwise ? startDegrees : -startDegrees) * DEGREE;
    sweep = (counterClockwise ? span : -span) * DEGREE;
}

geom::Curve edge(Cursor& in)
{
    switch (in.integer(72)) {
    case 1: {
        const Vec2 from = in.point(10);
        return geom::Segment{from, in.point(11)};
    }
    case 2: {
        geom::Arc arc;
        arc.center = in.point(10);
        arc.radius = in.real(40);
        const double s = in.real(50), e = in.real(51);
        sweepOf(s, e, in.integer(73) != 0, arc.start, arc.sweep);
        return arc;
    }
    case 3: {
        geom::Ellipse ellipse;
        ellipse.center = in.point(10);
        ellipse.u = in.point(11);
        ellipse.v = geom::perpendicular(ellipse.u) * in.real(40);
        const double s = in.real(50), e = in.real(51);
        sweepOf(s, e, in.integer(73) != 0, ellipse.start, ellipse.sweep);
        return ellipse;
    }
    case 4: {
        geom::Spline spline;
        spline.degree = static_cast<int>(in.integer(94));
        const bool rational = in.integer(73) != 0;
        in.integer(74);
        const std::int64_t knots = in.count(95), controls = in.count(96);
        for (std::int64_t i = 0; i < knots && in.ok(); ++i)
            spline.knots.push_back(in.real(40));
        for (std::int64_t i = 0; i < controls && in.ok(); ++i) {
            spline.control.push_back(in.point(10));
            if (rational || in.at(42))
                spline.weights.push_back(in.real(42));
        }
        if (in.at(97))
            for (std::int64_t i = 0, fits = in.count(97); i < fits && in.ok(); ++i)
                spline.fit.push_back(in.point(11));
        for (int tangent : {12, 13})
            if (in.at(tangent))
                in.point(tangent);
        return spline;
    }
    default:
        in.real(-1);  // an edge type this reader does not know: the record is not understood
        return geom::Point{};
    }
}

std::vector<geom::Curve> path(Cursor& in)
{
    const std::int64_t flags = in.integer(92);
    std::vector<geom::Curve> curves;
    if (flags & 2) {
        const bool bulged = in.integer(72) != 0;
        in.integer(73);
        std::vector<Vec2> vertices;
        std::vector<double> bulges;
        for (std::int64_t i = 0, n = in.count(93); i < n && in.ok(); ++i) {
            vertices.push_back(in.point(10));
            bulges.push_back(bulged || in.at(42) ? in.real(42) : 0.0);
        }
        if (in.ok())
            curves = geom::polylineCurves(vertices, bulges, true);
    } else {
        for (std::int64_t i = 0, n = in.count(93); i < n && in.ok(); ++i)
            curves.push_back(edge(in));
    }
    if (in.at(97))
        for (std::int64_t i = 0, sources = in.count(97); i < sources && in.ok(); ++i)
            in.skip();
    return curves;
}

void mirror(geom::Curve& curve)
{
    const auto flip = [](Vec2& p) { p.x = -p.x; };
    std::visit(
        [&](auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, geom::Point>) {
                flip(c.at);
            } else if constexpr (std::is_same_v<T, geom::Segment>) {
                flip(c.start);
                flip(c.end);
            } else if constexpr (std::is_same_v<T, geom::Arc>) {
                flip(c.center);
                c.start = std::numbers::pi - c.start;
                c.sweep = -c.sweep;
            } else if constexpr (std::is_same_v<T, geom::Ellipse>) {
                flip(c.center);
                flip(c.u);
                flip(c.v);
            } else {
                for (Vec2& p : c.control)
                    flip(p);
                for (Vec2& p : c.fit)
                    flip(p);
            }
        },
        curve);
}

}  // namespace

std::optional<geom::Hatch> hatchOf(const wb::db::DatabaseImpl& db, const AcDbEntity& entity)
{
    const wb::dxf::DrawingSource* source = wb::dxf::sourceOf(db);
    const AcDbStub* stub = wb::db::Access::stub(entity);
    if (!source || !stub || stub->sourceRecord == UINT32_MAX)
        return std::nullopt;
    const Document& doc = source->document;
    if (doc.recordType(stub->sourceRecord) != "HATCH")
        return std::nullopt;
    const wb::dxf::Record own = wb::dxf::ownData(doc, doc.record(stub->sourceRecord));
    // The hatch's own data follows its subclass marker (the common entity data comes before).
    TagIndex begin = own.begin + 1;
    for (TagIndex i = begin; i < own.end; ++i)
        if (doc.code(i) == 100 && doc.value(i) == "AcDbHatch")
            begin = i + 1;

    geom::Hatch hatch;
    bool mirrored = false;
    std::vector<std::uint32_t> gradientColours;
    bool gradient = false, oneColour = false;
    double tint = 0.0;
    std::string gradientName;
    Cursor in(doc, begin, own.end);
    while (in.more()) {
        switch (in.code()) {
        case 230:
            mirrored = in.real(230) < 0.0;
            break;
        case 70:
            hatch.solid = in.integer(70) != 0;
            break;
        case 91:
            for (std::int64_t i = 0, paths = in.count(91); i < paths && in.ok(); ++i)
                hatch.loops.push_back(path(in));
            break;
        case 75:
            hatch.style = static_cast<geom::HatchStyle>(std::clamp<std::int64_t>(in.integer(75), 0, 2));
            break;
        case 78:
            for (std::int64_t i = 0, lines = in.count(78); i < lines && in.ok(); ++i) {
                geom::HatchLine line;
                line.angle = in.real(53) * DEGREE;
                line.base = {in.real(43), in.real(44)};
                line.offset = {in.real(45), in.real(46)};
                for (std::int64_t d = 0, dashes = in.count(79); d < dashes && in.ok(); ++d)
                    line.dashes.push_back(in.real(49));
                hatch.lines.push_back(std::move(line));
            }
            break;
        case 450:
            gradient = in.integer(450) != 0;
            break;
        case 452:
            oneColour = in.integer(452) != 0;
            break;
        case 460:
            hatch.gradient.emplace().angle = in.real(460);
            break;
        case 462:
            tint = in.real(462);
            break;
        case 421:
            gradientColours.push_back(static_cast<std::uint32_t>(in.integer(421)) & 0xFFFFFFu);
            break;
        case 470:
            gradientName = in.text(470);
            break;
        default:
            in.skip();
            break;
        }
    }
    if (!in.ok() || hatch.loops.empty())
        return std::nullopt;
    if (gradient && !gradientColours.empty()) {
        geom::HatchGradient g = hatch.gradient.value_or(geom::HatchGradient{});
        g.spherical = gradientName.find("SPHERICAL") != std::string::npos || gradientName.find("CURVED") != std::string::npos;
        g.mirrored = gradientName.find("CYLINDER") != std::string::npos;
        g.first = gradientColours[0];
        if (gradientColours.size() > 1 && !oneColour) {
            g.second = gradientColours[1];
        } else {
            // One colour fades towards white as the tint grows, towards black as it falls.
            const auto channel = [&](int shift) {
                const double c = (g.first >> shift) & 0xFF;
                return static_cast<std::uint32_t>(std::lround(tint >= 0.5 ? c + (255 - c) * (tint - 0.5) * 2 : c * tint * 2));
            };
            g.second = channel(16) << 16 | channel(8) << 8 | channel(0);
        }
        hatch.gradient = g;
    } else {
        hatch.gradient.reset();
    }
    if (mirrored) {
        for (std::vector<geom::Curve>& loop : hatch.loops)
            for (geom::Curve& curve : loop)
                mirror(curve);
        for (geom::HatchLine& line : hatch.lines) {
            line.angle = std::numbers::pi - line.angle;
            line.base.x = -line.base.x;
            line.offset.x = -line.offset.x;
        }
    }
    return hatch;
}

}  // namespace wb::render
