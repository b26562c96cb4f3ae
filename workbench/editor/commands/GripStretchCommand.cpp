// GRIP_STRETCH: the hot grip of the pick-first set dragged to a point. Every selected entity with
// a grip there follows: that point of it moves (a shared vertex moves on each entity that has
// it), or, for a text, block reference or dimension, the whole entity moves with it. The set
// stays selected; the drag is one undo step.
#include <cmath>

#include "host/dbmain.h"
#include "workbench/db/Transform.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PickFirst.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/PlacedEntities.h"
#include "workbench/geom/Grips.h"

namespace wb::editor {
namespace {

// Grips this close (relative to how far out they lie) are the same point.
constexpr double SAME_GRIP = 1e-9;

bool atGrip(geom::Vec2 grip, geom::Vec2 hot)
{
    const double scale = std::max({1.0, std::fabs(hot.x), std::fabs(hot.y)});
    return geom::distance(grip, hot) <= SAME_GRIP * scale;
}

}  // namespace

void gripStretchCommand(Host& host)
{
    const std::optional<geom::Vec2> hot = host.pickFirst().hotGrip();
    const std::vector<AcDbObjectId> selected = host.pickFirst().entities();
    if (!hot || selected.empty()) {
        host.transcript().write("\nNo grip is selected.");
        return;
    }
    const AcGePoint3d base = host.prompts().toUcs(AcGePoint3d(hot->x, hot->y, 0.0));
    const PointAnswer to = askPoint(host, &base, "\n** STRETCH **\nSpecify stretch point or [eXit]: ", {"eXit"});
    host.pickFirst().setHotGrip(std::nullopt);
    if (to.kind != PointAnswer::Kind::Point)
        return;
    const AcGePoint3d world = host.prompts().toWorld(to.point);
    const geom::Vec2 target{world.x, world.y};
    std::vector<AcDbObjectId> wholes;
    std::size_t unchanged = 0;
    for (AcDbObjectId id : selected) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
            continue;
        const std::vector<geom::Vec2> grips = geom::gripsOf(*entity);
        for (std::size_t i = 0; i < grips.size(); ++i) {
            if (!atGrip(grips[i], *hot))
                continue;
            if (geom::gripMovesWhole(*entity))
                wholes.push_back(id);
            else if (!geom::moveGrip(*entity, i, target))
                ++unchanged;
            break;
        }
        entity->close();
    }
    if (!wholes.empty())
        sayRefused(host, placeEntities(wholes, db::Transform::translation(target.x - hot->x, target.y - hot->y)),
                   "moved");
    if (unchanged > 0)
        host.transcript().write("\nNot changed: " + std::to_string(unchanged) +
                                " (the point would leave no sound shape).");
}

}  // namespace wb::editor
