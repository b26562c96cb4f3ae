#include "workbench/editor/Picking.h"

#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/EntityWalker.h"
#include "workbench/geom/Shape.h"

namespace wb::editor {

std::optional<Pick> pickAt(const db::DatabaseImpl& db, AcDbObjectId space, Vec2 world, double aperture)
{
    const EntityWalker walker(db);
    std::optional<Pick> found;
    const std::vector<AcDbObjectId>& ids = db.entitiesOf(space);
    for (auto it = ids.rbegin(); it != ids.rend() && !found; ++it) {
        if (db.isErased(*it))
            continue;
        walker.walkEntity(*it, Affine2{}, false, 0,
                          [&](const geom::Shape& shape, const Pick& pick) {
                              if (geom::distanceTo(shape, world) > aperture)
                                  return false;
                              found = pick;
                              found->selectable = *it;
                              return true;
                          },
                          true);
    }
    return found;
}

std::optional<Box> extentsOf(const db::DatabaseImpl& db, AcDbObjectId space)
{
    const EntityWalker walker(db);
    std::optional<Box> box;
    walker.walkBlock(space, Affine2{}, false, 0,
                     [&](const geom::Shape& shape, const Pick&) {
                         geom::grow(box, geom::extentsOf(shape));
                         return false;
                     },
                     false);
    return box;
}

std::vector<AcDbObjectId> inWindow(const db::DatabaseImpl& db, AcDbObjectId space, const Box& window, bool crossing)
{
    const EntityWalker walker(db);
    std::vector<AcDbObjectId> out;
    for (AcDbObjectId id : db.entitiesOf(space)) {
        if (db.isErased(id))
            continue;
        bool any = false, outside = false;
        walker.walkEntity(id, Affine2{}, false, 0,
                          [&](const geom::Shape& shape, const Pick&) {
                              if (crossing ? geom::touches(shape, window) : geom::liesInside(shape, window))
                                  any = true;
                              else
                                  outside = true;
                              return crossing ? any : outside;
                          },
                          false);
        if (any && (crossing || !outside))
            out.push_back(id);
    }
    return out;
}

}  // namespace wb::editor
