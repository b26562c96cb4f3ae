#include "workbench/gui/HatchGraphics.h"

#include <cmath>

#include "workbench/db/Entities.h"
#include "workbench/db/Transform.h"
#include "workbench/geom/Box.h"
#include "workbench/render/HatchRecord.h"

namespace wb::gui {
namespace {

// Beyond this many dashes and dots a hatch's pattern is drawn as a tone.
constexpr std::size_t MAX_PATTERN_STROKES = 200000;
// Boundary curves are flattened to this part of the hatch's size.
constexpr double FLATTENING = 1e-4;

Vec2 placed(const Affine2& toWorld, geom::Vec2 p) { return toWorld.apply({p.x, p.y}); }

}  // namespace

bool addHatchGraphics(EntityGraphics& out, const db::DatabaseImpl& db, const AcDbEntity& entity, const Affine2& toWorld)
{
    const std::optional<geom::Hatch> hatch = render::hatchOf(db, entity);
    if (!hatch)
        return false;
    // The boundary as read, carried where the hatch has been moved since.
    Affine2 place = toWorld;
    if (const auto* modelled = AcDbHatch::cast(&entity)) {
        const db::Transform& t = modelled->placement();
        place = Affine2{t.a, t.b, t.c, t.d, t.tx, t.ty}.then(toWorld);
    }
    std::vector<std::vector<geom::Vec2>> polygons = geom::hatchPolygons(*hatch, 0.0);
    if (polygons.empty())
        return true;
    geom::Box bounds = geom::Box::around(polygons.front().front());
    for (const auto& polygon : polygons)
        for (const geom::Vec2& p : polygon)
            bounds.add(p);
    // Arcs of the boundary within a fine tolerance of the whole hatch, not of each small arc.
    polygons = geom::hatchPolygons(*hatch, std::max(bounds.width(), bounds.height()) * FLATTENING);
    const std::vector<std::vector<geom::Vec2>> area = geom::filledPolygons(polygons, hatch->style);

    HatchGraphic graphic;
    graphic.solid = hatch->solid || hatch->gradient.has_value();
    if (hatch->gradient) {
        const geom::HatchGradient& g = *hatch->gradient;
        graphic.gradient = HatchGraphic::Gradient{g.spherical, g.mirrored, g.angle, g.first, g.second};
    }
    for (const auto& polygon : area) {
        std::vector<Vec2>& loop = graphic.area.emplace_back();
        loop.reserve(polygon.size());
        for (const geom::Vec2& p : polygon)
            loop.push_back(placed(place, p));
    }
    if (!graphic.solid) {
        const geom::PatternStrokes strokes = geom::patternStrokes(area, hatch->lines, MAX_PATTERN_STROKES);
        graphic.tone = !strokes.complete;
        // The spacing as it lies in the world: the block's scale carries it.
        const double scale = std::sqrt(std::fabs(place.a * place.d - place.b * place.c));
        graphic.spacing = strokes.spacing * scale;
        if (strokes.complete) {
            graphic.dashes.reserve(strokes.dashes.size() * 2);
            for (const geom::Segment& dash : strokes.dashes) {
                graphic.dashes.push_back(placed(place, dash.start));
                graphic.dashes.push_back(placed(place, dash.end));
            }
            for (const geom::Vec2& dot : strokes.dots)
                graphic.dots.push_back(placed(place, dot));
        }
    }
    out.hatches.push_back(std::move(graphic));
    return true;
}

}  // namespace wb::gui
