// PLINE: a lightweight polyline drawn segment by segment. Line mode goes to the next point or
// along the last direction for a Length; Arc mode draws arcs tangent to the last segment (or to a
// Direction given), through a Second point, or over an included Angle. Width and Halfwidth set
// the next segment's starting and ending widths, and the ending width carries on. Undo takes the
// last segment back; Close (CLose in Arc mode) joins the end to the start. The polyline stands
// in the drawing from its first segment on, so Escape keeps what was drawn.
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "workbench/db/Entities.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/CurrentSpace.h"
#include "workbench/editor/commands/DistancePrompt.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/NumberPrompt.h"
#include "workbench/editor/commands/OpenForWrite.h"
#include "workbench/geom/Curve.h"

namespace wb::editor {
namespace {

using geom::Vec2;

// Directions and bulges are worked out in the UCS plane, so z is dropped here; the points
// themselves keep it for toWorld.
Vec2 planarOf(const AcGePoint3d& p) { return {p.x, p.y}; }

// Turns v counter-clockwise by an angle in radians and keeps its length: (1, 0) turned by pi/2
// gives (0, 1).
Vec2 turned(Vec2 v, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The polyline as drawn so far, in the UCS, and the entity that shows it once it has a segment.
class Drawn {
public:
    // The three vectors start with one entry each and must stay equally long. Entry i describes
    // the segment that leaves point i, so the last entry is blank until add() or close() fills it.
    Drawn(Host& host, const AcGePoint3d& start) : m_host(host), m_points{start}, m_bulges{0.0}, m_widths{{0.0, 0.0}} {}

    const AcGePoint3d& last() const { return m_points.back(); }
    const AcGePoint3d& first() const { return m_points.front(); }
    std::size_t segments() const { return m_points.size() - 1; }

    // The direction the last segment leaves its end in: the chord turned by half the arc's sweep.
    std::optional<Vec2> endDirection() const
    {
        if (m_points.size() < 2)
            return std::nullopt;
        // The last segment starts at the last point but one, and its bulge is stored there.
        const std::size_t i = m_points.size() - 2;
        const Vec2 chord = planarOf(m_points[i + 1]) - planarOf(m_points[i]);
        // A bulge is the tangent of a quarter of the sweep, so twice its arctangent is half the
        // sweep. A bulge of 1 on a chord along (1, 0) turns it by 90 degrees and gives (0, 1). The
        // two points must differ in plan, or the chord has no length to divide by.
        return turned(chord * (1.0 / geom::length(chord)), 2.0 * std::atan(m_bulges[i]));
    }

    void add(const AcGePoint3d& to, double bulge, double startWidth, double endWidth)
    {
        // The bulge and widths belong to the segment leaving the old last point, so they are
        // written before the new point is pushed with a blank entry of its own.
        m_bulges.back() = bulge;
        m_widths.back() = {startWidth, endWidth};
        m_points.push_back(to);
        m_bulges.push_back(0.0);
        m_widths.push_back({0.0, 0.0});
        show();
    }
    // Needs at least one segment, which common() checks first; popping the start point would leave
    // nothing for back() to refer to. The point that becomes last is blanked again, as no segment
    // leaves it any more.
    void undo()
    {
        m_points.pop_back();
        m_bulges.pop_back();
        m_widths.pop_back();
        m_bulges.back() = 0.0;
        m_widths.back() = {0.0, 0.0};
        show();
    }
    // The closing segment leaves the last point with this bulge and these widths.
    void close(double bulge, double startWidth, double endWidth)
    {
        m_bulges.back() = bulge;
        m_widths.back() = {startWidth, endWidth};
        // Must be set before show(), which counts the last point's widths only when the polyline
        // is closed.
        m_closed = true;
        show();
    }

private:
    // Writes the whole polyline anew from the vectors after each change. The first segment creates
    // the entity, undoing that segment takes it back and resets the id, and a later segment then
    // creates another.
    void show()
    {
        if (m_points.size() < 2) {
            if (!m_shown.isNull())
                takeBack(m_shown);
            m_shown = {};
            return;
        }
        std::vector<db::PolylineVertex> vertices;
        // The last point of an open polyline has blank widths that must not count as a change of
        // width: three points use 2 entries when open and 3 when closed.
        const std::size_t widthsUsed = m_closed ? m_points.size() : m_points.size() - 1;
        bool uniform = true;
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            // Vertices carry only world x and y; the height goes once into the elevation, taken
            // from the first point.
            const AcGePoint3d world = m_host.prompts().toWorld(m_points[i]);
            vertices.push_back({AcGePoint3d(world.x, world.y, 0.0), m_widths[i].first, m_widths[i].second, m_bulges[i], 0});
            // Each used starting and ending width must equal the first starting width exactly.
            // Segments {2, 2} and {2, 2} give a constant width of 2, while a taper {2, 0} gives 0
            // and leaves the width to the vertices.
            if (i < widthsUsed)
                uniform = uniform && m_widths[i].first == m_widths[0].first && m_widths[i].second == m_widths[0].first;
        }
        if (m_shown.isNull())
            m_shown = appendToCurrentSpace(m_host, new AcDbPolyline);
        AcDbPolyline* polyline = openForWrite<AcDbPolyline>(m_shown);
        // The vectors already hold the change, so the next show() will try to write all of it
        // again.
        if (!polyline)
            return;
        polyline->setVertices(std::move(vertices));
        polyline->setClosed(m_closed);
        // A polyline drawn new: its width and elevation are filled in as a reader would.
        polyline->raw().constantWidth = uniform ? m_widths[0].first : 0.0;
        polyline->raw().elevation = m_host.prompts().toWorld(m_points[0]).z;
        polyline->close();
    }

    Host& m_host;
    std::vector<AcGePoint3d> m_points;
    std::vector<double> m_bulges;
    // The starting and ending width of the segment leaving each point, as full widths even when
    // half-widths were typed.
    std::vector<std::pair<double, double>> m_widths;
    bool m_closed = false;
    AcDbObjectId m_shown;
};

// The bulge of the arc that leaves `from` in `direction` and ends at `to`; none when `to` lies
// behind on the tangent line (no arc does that).
std::optional<double> tangentBulge(Vec2 direction, Vec2 from, Vec2 to)
{
    const Vec2 chord = to - from;
    // The angle from the tangent to the chord is half the sweep, so the bulge is the tangent of
    // half this angle. Leaving (0, 0) along (1, 0) for (1, 1) turns 45 degrees: a quarter circle
    // with a bulge of tan(22.5 degrees), about 0.414. The direction need not have unit length.
    const double turn = std::atan2(geom::cross(direction, chord), geom::dot(direction, chord));
    // At half a turn the tangent below has no finite value; atan2 may give either sign there, so
    // both are caught.
    if (std::fabs(std::fabs(turn) - std::numbers::pi) < 1e-12)
        return std::nullopt;
    return std::tan(turn / 2.0);
}

// The bulge of the arc from `from` through `through` to `to`; none when the three are on a line.
std::optional<double> bulgeThrough(Vec2 from, Vec2 through, Vec2 to)
{
    const std::optional<geom::Arc> circle = geom::circleThrough(from, through, to);
    if (!circle)
        return std::nullopt;
    const double a0 = geom::angleOf(from - circle->center), a1 = geom::angleOf(to - circle->center);
    // The end angles alone fit two arcs, one each way round; the side to which the path bends at
    // `through` picks one.
    const bool counterClockwise = geom::cross(through - from, to - through) > 0.0;
    // The remainder is the shorter way round, and a full turn corrects it when it runs against the
    // bend. From (1, 0) through (0, 1) to (0, -1) the shorter way is -90 degrees, but the bend is
    // counter-clockwise, so the sweep becomes 270 degrees and the bulge tan(67.5 degrees), about
    // 2.414.
    double sweep = std::remainder(a1 - a0, geom::TURN);
    if (counterClockwise && sweep < 0.0)
        sweep += geom::TURN;
    if (!counterClockwise && sweep > 0.0)
        sweep -= geom::TURN;
    return std::tan(sweep / 4.0);
}

struct Widths {
    double start = 0.0;
    double end = 0.0;
};

// Width and Halfwidth: the starting width (the current one by default), then the ending width
// (the starting one by default). Nothing when cancelled.
std::optional<Widths> askWidths(Host& host, const Widths& current, bool half)
{
    const double factor = half ? 0.5 : 1.0;
    const std::string what = half ? "half-width" : "width";
    std::optional<double> start;
    for (;;) {
        // The default is the current ending width, since that is what the next segment would carry
        // on with.
        start = askReal(host, "\nSpecify starting " + what + " <" + shownReal(host, current.end * factor) + ">: ",
                        current.end * factor, NumberRange::Any);
        if (!start || *start >= 0.0)
            break;
        host.transcript().write("\nValue must be positive or zero.");
    }
    if (!start)
        return std::nullopt;
    std::optional<double> end;
    for (;;) {
        end = askReal(host, "\nSpecify ending " + what + " <" + shownReal(host, *start) + ">: ", *start, NumberRange::Any);
        if (!end || *end >= 0.0)
            break;
        host.transcript().write("\nValue must be positive or zero.");
    }
    if (!end)
        return std::nullopt;
    // Answers are turned back into full widths: a half-width of 1.5 is kept as 3.
    return Widths{*start / factor, *end / factor};
}

// Holds what lasts between prompts: the mode, the widths for the next segment and the polyline so
// far. A step returns true to be followed by another prompt and false to end the command.
class Pline {
public:
    Pline(Host& host, const AcGePoint3d& start) : m_host(host), m_drawn(host, start)
    {
        // PLINEWID sets both widths at the start, and addSegment() writes it back, so a later
        // PLINE begins with the width last drawn that way.
        const double width = host.variables().real("PLINEWID");
        m_widths = {width, width};
    }

    void run()
    {
        m_host.transcript().write("\nCurrent line-width is " + shownReal(m_host, m_widths.end));
        for (;;) {
            const bool more = m_arcMode ? arcStep() : lineStep();
            if (!more)
                return;
        }
    }

private:
    // With no segment yet there is no last direction, so a Length or a tangent arc sets out along
    // the UCS x axis.
    Vec2 direction() const { return m_drawn.endDirection().value_or(Vec2{1.0, 0.0}); }

    void addSegment(const AcGePoint3d& to, double bulge)
    {
        m_drawn.add(to, bulge, m_widths.start, m_widths.end);
        // A taper from 0 to 2 is followed by a segment 2 wide throughout, unless new widths are
        // asked for.
        m_widths.start = m_widths.end;
        m_host.variables().put("PLINEWID", m_widths.end);
    }

    // Options common to both modes; false when the command ends.
    bool common(const std::string& keyword)
    {
        if (keyword == "Undo") {
            if (m_drawn.segments() == 0)
                m_host.transcript().write("\nAll segments already undone.");
            else
                m_drawn.undo();
            return true;
        }
        // Both modes deal with their own keywords before calling this, so only Width and Halfwidth
        // are left. Cancelling either prompt ends the command with the old widths untouched.
        const std::optional<Widths> widths = askWidths(m_host, m_widths, keyword == "Halfwidth");
        if (!widths)
            return false;
        m_widths = *widths;
        return true;
    }

    bool lineStep()
    {
        const PointAnswer next =
            m_drawn.segments() == 0
                ? askPoint(m_host, &m_drawn.last(), "\nSpecify next point or [Arc/Halfwidth/Length/Undo/Width]: ",
                           {"Arc", "Halfwidth", "Length", "Undo", "Width"})
                : askPoint(m_host, &m_drawn.last(), "\nSpecify next point or [Arc/Close/Halfwidth/Length/Undo/Width]: ",
                           {"Arc", "Close", "Halfwidth", "Length", "Undo", "Width"});
        if (next.kind == PointAnswer::Kind::Point) {
            // Picking the last point again adds nothing: a segment of no length would have no
            // direction for the next one to follow.
            if (next.point != m_drawn.last())
                addSegment(next.point, 0.0);
            return true;
        }
        if (next.kind != PointAnswer::Kind::Keyword)
            return false;
        if (next.keyword == "Arc") {
            m_arcMode = true;
            return true;
        }
        if (next.keyword == "Close") {
            m_drawn.close(0.0, m_widths.start, m_widths.end);
            return false;
        }
        if (next.keyword == "Length") {
            const MeasureAnswer length = askDistance(m_host, m_drawn.last(), "\nSpecify length of line: ");
            // Only a cancel ends the command here; other answers without a value bring the main
            // prompt back.
            if (length.kind != MeasureAnswer::Kind::Value)
                return length.kind != MeasureAnswer::Kind::Cancel;
            // The direction has unit length, so multiplying by the length gives the offset. After
            // an arc it is the tangent at the arc's end, not its chord.
            const Vec2 along = direction() * length.value;
            const AcGePoint3d& from = m_drawn.last();
            addSegment({from.x + along.x, from.y + along.y, from.z}, 0.0);
            return true;
        }
        return common(next.keyword);
    }

    // Returns false, with a message and nothing drawn, when no tangent arc reaches the point; the
    // arc prompt then comes back either way.
    bool addTangentArc(Vec2 tangent, const AcGePoint3d& to)
    {
        const std::optional<double> bulge = tangentBulge(tangent, planarOf(m_drawn.last()), planarOf(to));
        if (!bulge) {
            m_host.transcript().write("\nThe end point lies behind the start on its tangent: no arc joins them.");
            return false;
        }
        addSegment(to, *bulge);
        return true;
    }

    // Any answer other than a point gives nothing, and the callers end the command on that.
    std::optional<AcGePoint3d> askArcEnd(const std::string& prompt)
    {
        const PointAnswer end = askPoint(m_host, &m_drawn.last(), prompt);
        if (end.kind != PointAnswer::Kind::Point)
            return std::nullopt;
        return end.point;
    }

    bool arcStep()
    {
        const PointAnswer next = askPoint(
            m_host, &m_drawn.last(),
            m_drawn.segments() == 0
                ? "\nSpecify endpoint of arc or [Angle/Direction/Halfwidth/Line/Second pt/Undo/Width]: "
                : "\nSpecify endpoint of arc or [Angle/CLose/Direction/Halfwidth/Line/Second pt/Undo/Width]: ",
            {"Angle", "CLose", "Direction", "Halfwidth", "Line", "Second", "Undo", "Width"});
        if (next.kind == PointAnswer::Kind::Point) {
            if (next.point != m_drawn.last())
                addTangentArc(direction(), next.point);
            return true;
        }
        if (next.kind != PointAnswer::Kind::Keyword)
            return false;
        if (next.keyword == "Line") {
            m_arcMode = false;
            return true;
        }
        if (next.keyword == "CLose") {
            // The keyword is accepted even when the prompt does not offer it; before the first
            // segment there is nothing to close, so the prompt is repeated.
            if (m_drawn.segments() == 0)
                return true;
            const std::optional<double> bulge =
                tangentBulge(direction(), planarOf(m_drawn.last()), planarOf(m_drawn.first()));
            // When the start point lies straight behind on the tangent, no arc can join them and
            // the polyline closes with a straight segment.
            m_drawn.close(bulge.value_or(0.0), m_widths.start, m_widths.end);
            return false;
        }
        if (next.keyword == "Second") {
            const std::optional<AcGePoint3d> through = askArcEnd("\nSpecify second point on arc: ");
            if (!through)
                return false;
            const std::optional<AcGePoint3d> end = askArcEnd("\nSpecify end point of arc: ");
            if (!end)
                return false;
            const std::optional<double> bulge = bulgeThrough(planarOf(m_drawn.last()), planarOf(*through), planarOf(*end));
            if (!bulge)
                m_host.transcript().write("\nThe three points lie on one line: no arc passes through them.");
            else
                addSegment(*end, *bulge);
            return true;
        }
        if (next.keyword == "Angle") {
            const MeasureAnswer angle = askAngle(m_host, m_drawn.last(), "\nSpecify included angle: ");
            if (angle.kind != MeasureAnswer::Kind::Value)
                return angle.kind != MeasureAnswer::Kind::Cancel;
            // A sweep of 360 degrees would put the quarter angle at 90 degrees, where the tangent
            // has no finite value, and 0 would give a straight line.
            if (std::fabs(angle.value) >= geom::TURN || angle.value == 0.0) {
                m_host.transcript().write("\nThe included angle must lie between -360 and 360 degrees, not 0.");
                return true;
            }
            const std::optional<AcGePoint3d> end = askArcEnd("\nSpecify endpoint of arc: ");
            if (!end)
                return false;
            // 180 degrees gives a bulge of 1, a half circle; a negative angle gives a negative
            // bulge and bends clockwise.
            if (*end != m_drawn.last())
                addSegment(*end, std::tan(angle.value / 4.0));
            return true;
        }
        if (next.keyword == "Direction") {
            const MeasureAnswer angle =
                askAngle(m_host, m_drawn.last(), "\nSpecify the tangent direction for the start point of arc: ");
            if (angle.kind != MeasureAnswer::Kind::Value)
                return angle.kind != MeasureAnswer::Kind::Cancel;
            const std::optional<AcGePoint3d> end = askArcEnd("\nSpecify endpoint of the arc: ");
            if (!end)
                return false;
            // The given direction replaces direction() for this arc only; the next segment follows
            // on from this arc's own end.
            if (*end != m_drawn.last())
                addTangentArc({std::cos(angle.value), std::sin(angle.value)}, *end);
            return true;
        }
        return common(next.keyword);
    }

    Host& m_host;
    Drawn m_drawn;
    Widths m_widths;
    bool m_arcMode = false;
};

}  // namespace

void plineCommand(Host& host)
{
    const PointAnswer start = askPoint(host, nullptr, "\nSpecify start point: ");
    // Without a start point nothing has been created yet, so the command can simply stop.
    if (start.kind != PointAnswer::Kind::Point)
        return;
    Pline(host, start.point).run();
}

}  // namespace wb::editor
