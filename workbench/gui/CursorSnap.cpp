#include "workbench/gui/CursorSnap.h"

#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/ObjectSnaps.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/gui/Scene.h"

namespace wb::gui {

std::optional<SnapMarker> snapUnderCursor(editor::Host& host, const Scene& scene, const editor::Prompt& prompt,
                                          geom::Vec2 world, double pixelSize)
{
    const int modes =
        prompt.objectSnaps == editor::Prompt::RUNNING_SNAPS ? editor::runningSnapModes(host) : prompt.objectSnaps;
    if (prompt.topLevel || modes == 0)
        return std::nullopt;
    editor::SnapQuery query{world, host.variables().integer("APERTURE") * pixelSize, modes, {}};
    if (prompt.base) {
        const AcGePoint3d from = host.prompts().toWorld(*prompt.base);
        query.from = geom::Vec2{from.x, from.y};
    }
    std::vector<const Scene::Item*> near;
    scene.itemsIn({world - geom::Vec2{query.aperture, query.aperture}, world + geom::Vec2{query.aperture, query.aperture}},
                  near);
    std::vector<AcDbObjectId> among;
    for (const Scene::Item* item : near)
        among.push_back(item->id);
    const std::optional<editor::Snap> found = editor::findSnap(wb::db::impl(host.drawing()), scene.space(), query, &among);
    if (!found)
        return std::nullopt;
    return SnapMarker{found->at, found->mode, QString::fromStdString(editor::snapModeName(found->mode))};
}

}  // namespace wb::gui
