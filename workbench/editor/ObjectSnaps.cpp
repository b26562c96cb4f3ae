/*
 * Translates snap modes to and from their names through one table, and finds the snap point for a
 * cursor position. findSnap sends each entity through a Gatherer, which keeps the curves and
 * insertion points under the aperture. From these it builds candidates for the modes asked for and
 * takes the one closest to the cursor. The nearest point on a curve is tried only when there is no
 * other candidate.
 */
#include "workbench/editor/ObjectSnaps.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "host/dbents.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Entities.h"
#include "workbench/editor/EntityWalker.h"
#include "workbench/geom/Distance.h"
#include "workbench/geom/Extents.h"
#include "workbench/geom/Intersect.h"
#include "workbench/geom/Snap.h"

namespace wb::editor {
namespace {

struct ModeName {
    int mode;
    const char* name;
    geom::SnapKind kind;
};

// In the order OSNAP lists them.
constexpr ModeName MODES[] = {
    {snap::END, "Endpoint", geom::SnapKind::End},
    {snap::MID, "Midpoint", geom::SnapKind::Middle},
    {snap::CEN, "Center", geom::SnapKind::Center},
    {snap::NOD, "Node", geom::SnapKind::Node},
    {snap::QUA, "Quadrant", geom::SnapKind::Quadrant},
    {snap::INT, "Intersection", geom::SnapKind::Intersection},
    {snap::INS, "Insertion", geom::SnapKind::Insertion},
    {snap::PER, "Perpendicular", geom::SnapKind::Perpendicular},
    {snap::NEA, "Nearest", geom::SnapKind::Nearest},
};

// Three letters are the fewest that tell all the names apart: "int" and "ins" share two, as do
// "nod" and "non".
constexpr std::size_t LEAST_LETTERS = 3;

// Gives 0, which is no mode at all, for a kind the table lacks.
int modeOf(geom::SnapKind kind)
{
    for (const ModeName& m : MODES)
        if (m.kind == kind)
            return m.mode;
    return 0;
}

// The length test refuses "endpoints" for Endpoint and also keeps name[i] within the name.
bool isAbbreviation(std::string_view typed, std::string_view name)
{
    if (typed.size() < LEAST_LETTERS || typed.size() > name.size())
        return false;
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(typed[i])) != std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// What the aperture finds: the curves of the objects under it, and their insertion points.
struct UnderAperture {
    std::vector<geom::Curve> curves;
    std::vector<Vec2> insertions;
};

bool isText(const AcDbEntity& e)
{
    return AcDbText::cast(&e) || AcDbMText::cast(&e) || AcDbDimension::cast(&e);
}

// A left-aligned baseline text is placed by its position, and any other alignment by its alignment
// point. A dimension counts as text for the aperture test but has no insertion point here. The
// transform is needed because a text inside a block stores its point in the block's own
// coordinates.
std::optional<Vec2> insertionOf(const AcDbEntity& e, const Affine2& toWorld)
{
    AcGePoint3d at;
    if (const auto* text = AcDbText::cast(&e)) {
        const bool fromStart = text->horizontalMode() == AcDb::kTextLeft && text->verticalMode() == AcDb::kTextBase;
        at = fromStart ? text->position() : text->alignmentPoint();
    } else if (const auto* mtext = AcDbMText::cast(&e)) {
        at = mtext->location();
    } else {
        return std::nullopt;
    }
    return toWorld.apply({at.x, at.y});
}

class Gatherer {
public:
    // Both arguments are kept by reference and must outlive the gatherer.
    Gatherer(const db::DatabaseImpl& db, const SnapQuery& query) : m_db(db), m_query(query) {}

    void visit(AcDbObjectId id)
    {
        const EntityWalker walker(m_db);
        walker.walkEntity(id, Affine2{}, false, 0,
                          [&](const geom::Shape& shape, const Pick& pick) {
                              take(shape, pick);
                              return false;
                          },
                          false);
    }

    UnderAperture found;

private:
    // A cheap test ahead of the exact distances. It may let through a shape that is too far, but
    // drops none within reach: with a box from (0,0) to (10,5) and an aperture of 2, a cursor at
    // (11.5,6.5) passes although the corner is about 2.12 away. A shape without extents is
    // skipped.
    bool near(const geom::Shape& shape) const
    {
        const std::optional<Box> box = geom::extentsOf(shape);
        if (!box)
            return false;
        const double r = m_query.aperture;
        const Vec2 c = m_query.cursor;
        return c.x >= box->min.x - r && c.x <= box->max.x + r && c.y >= box->min.y - r && c.y <= box->max.y + r;
    }

    void take(const geom::Shape& shape, const Pick& pick)
    {
        if (!near(shape))
            return;
        const auto* entity = AcDbEntity::cast(m_db.peek(pick.entity));
        if (!entity || AcDbHatch::cast(entity))
            return;  // a hatch's boundary is the objects around it, not a snap of its own
        bool touched = false;
        if (isText(*entity)) {
            // A text is under the aperture by its box, and only its insertion point snaps.
            touched = geom::distanceTo(shape, m_query.cursor) <= m_query.aperture;
            if (touched)
                if (const auto at = insertionOf(*entity, pick.toWorld))
                    found.insertions.push_back(*at);
        } else {
            // Each curve is measured by itself, so the far sides of a large shape add nothing even
            // when its box is near.
            for (const geom::Curve& curve : shape.curves)
                if (geom::distanceTo(curve, m_query.cursor) <= m_query.aperture) {
                    found.curves.push_back(curve);
                    touched = true;
                }
        }
        // A block reference is placed at its insertion point, whatever of it is under the aperture.
        if (touched && !pick.containers.empty())
            if (const auto* reference = AcDbBlockReference::cast(m_db.peek(pick.containers.back())))
                found.insertions.push_back({reference->position().x, reference->position().y});
    }

    const db::DatabaseImpl& m_db;
    const SnapQuery& m_query;
};

std::vector<geom::SnapKind> pointKinds(int modes)
{
    std::vector<geom::SnapKind> out;
    for (const ModeName& m : MODES)
        if ((modes & m.mode) != 0)
            out.push_back(m.kind);
    return out;
}

}  // namespace

// Takes exactly one mode; a combination of several matches no entry and gives an empty string.
std::string snapModeName(int mode)
{
    for (const ModeName& m : MODES)
        if (m.mode == mode)
            return m.name;
    return {};
}

// The names follow the table's order whatever order they were typed in: END and MID together give
// "Endpoint,Midpoint", and 0 gives "none".
std::string snapModeNames(int modes)
{
    std::string out;
    for (const ModeName& m : MODES)
        if ((modes & m.mode) != 0)
            out += (out.empty() ? "" : ",") + std::string(m.name);
    return out.empty() ? "none" : out;
}

// Reads a comma-separated list such as "_end,mid", with an underscore accepted only before the
// whole list. One unknown word refuses everything, while "none" overrides the other modes, so
// "end,non" gives 0. That 0 is a valid answer meaning no snaps, unlike the empty optional, which
// means the text is not a list of modes.
std::optional<int> parseSnapModes(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '_')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    int modes = 0;
    bool none = false;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view word = trimmed(text.substr(0, comma));
        // The rest is cut off before the word is judged, so the loop still advances when "none"
        // continues early.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        if (isAbbreviation(word, "none")) {
            none = true;
            continue;
        }
        const auto m = std::find_if(std::begin(MODES), std::end(MODES),
                                    [&](const ModeName& mode) { return isAbbreviation(word, mode.name); });
        if (m == std::end(MODES))
            return std::nullopt;
        modes |= m->mode;
    }
    return none ? 0 : modes;
}

std::optional<Snap> findSnap(const db::DatabaseImpl& db, AcDbObjectId space, const SnapQuery& query,
                             const std::vector<AcDbObjectId>* among)
{
    const int modes = query.modes & snap::ALL;
    // Written as a negation so that a NaN aperture is refused along with zero and negative ones.
    if (modes == 0 || !(query.aperture > 0.0))
        return std::nullopt;
    Gatherer gatherer(db, query);
    // A given list replaces the whole space as the source, and erased entries are passed over in
    // either case.
    for (AcDbObjectId id : among ? *among : db.entitiesOf(space))
        if (!db.isErased(id))
            gatherer.visit(id);
    const UnderAperture& under = gatherer.found;

    std::vector<geom::SnapPoint> candidates;
    const std::vector<geom::SnapKind> kinds = pointKinds(modes);
    // Only the curve has to be under the aperture. The points it yields are not tested against it
    // again, so one farther along the curve can still win.
    for (const geom::Curve& curve : under.curves)
        geom::snapPointsOf(curve, kinds, candidates);
    if (modes & snap::INS)
        for (const Vec2 p : under.insertions)
            candidates.push_back({p, geom::SnapKind::Insertion});
    // Starting j after i tries each pair once and never a curve with itself. Two curves may both
    // pass near the cursor yet cross far away, so the crossing itself must lie within the
    // aperture.
    if (modes & snap::INT)
        for (std::size_t i = 0; i < under.curves.size(); ++i)
            for (std::size_t j = i + 1; j < under.curves.size(); ++j)
                for (const geom::Crossing& c : geom::intersections(under.curves[i], under.curves[j]))
                    if (distance(c.at, query.cursor) <= query.aperture)
                        candidates.push_back({c.at, geom::SnapKind::Intersection});
    // A perpendicular needs a point to be drawn from; without one the mode adds no candidates. The
    // feet, unlike crossings, may lie outside the aperture.
    if ((modes & snap::PER) && query.from)
        for (const geom::Curve& curve : under.curves)
            for (const Vec2 foot : geom::perpendicularFeet(curve, *query.from))
                candidates.push_back({foot, geom::SnapKind::Perpendicular});

    std::optional<Snap> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const geom::SnapPoint& c : candidates) {
        const double d = distance(c.at, query.cursor);
        // The strict comparison keeps the earlier candidate on a tie, so points of the curves come
        // before insertions, then intersections, then perpendicular feet.
        if (d < bestDistance) {
            bestDistance = d;
            best = Snap{c.at, modeOf(c.kind)};
        }
    }
    // The closest point of a curve is at least as near as any other point on it, so competing on
    // distance it would hide ends and midpoints. It therefore serves only as a fallback, and
    // bestDistance is still infinite when this loop starts.
    if (!best && (modes & snap::NEA))
        for (const geom::Curve& curve : under.curves)
            if (const Vec2 p = geom::closestPoint(curve, query.cursor); distance(p, query.cursor) < bestDistance) {
                bestDistance = distance(p, query.cursor);
                best = Snap{p, snap::NEA};
            }
    return best;
}

}  // namespace wb::editor
