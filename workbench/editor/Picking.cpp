#include "workbench/editor/Picking.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/EntityWalker.h"
#include "workbench/geom/Shape.h"
#include "workbench/render/FontLoading.h"
#include "workbench/render/SideBySide.h"

namespace wb::editor {
namespace {

// A space of this many entities is measured on up to this many threads, so many entities a task.
constexpr std::size_t EXTENTS_THREADS_FROM = 4096;
constexpr unsigned MAX_EXTENTS_THREADS = 8;
constexpr std::size_t EXTENTS_TASK = 1024;

void growByEntity(const db::DatabaseImpl& db, AcDbObjectId id, std::optional<Box>& box)
{
    EntityWalker(db).walkEntity(id, Affine2{}, false, 0,
                                [&](const geom::Shape& shape, const Pick&) {
                                    geom::grow(box, geom::extentsOf(shape));
                                    return false;
                                },
                                false);
}

}  // namespace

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
    const std::vector<AcDbObjectId>& ids = db.entitiesOf(space);
    const unsigned threads = std::min(MAX_EXTENTS_THREADS, std::max(1u, std::thread::hardware_concurrency()));
    if (threads < 2 || ids.size() < EXTENTS_THREADS_FROM) {
        std::optional<Box> box;
        for (AcDbObjectId id : ids)
            if (!db.isErased(id))
                growByEntity(db, id, box);
        return box;
    }
    // A large space is measured on several threads, each growing a box of its own; the boxes
    // meet in the same one whatever the order. Entities still only records are made from them by
    // the thread that measures them, and a text whose font is not loaded yet is measured here
    // afterwards.
    std::vector<std::optional<Box>> boxes(threads);
    std::vector<std::vector<AcDbObjectId>> left(threads);
    std::atomic<std::size_t> nextTask{0};
    render::sideBySide(threads, [&](unsigned thread) {
        const render::LoadedFontsOnly loadedOnly;
        try {
            for (;;) {
                const std::size_t first = nextTask.fetch_add(1) * EXTENTS_TASK;
                if (first >= ids.size())
                    return;
                for (std::size_t i = first; i < std::min(ids.size(), first + EXTENTS_TASK); ++i) {
                    if (db.isErased(ids[i]))
                        continue;
                    try {
                        std::optional<Box> own;
                        growByEntity(db, ids[i], own);
                        geom::grow(boxes[thread], own);
                    } catch (const render::FontNotLoaded&) {
                        left[thread].push_back(ids[i]);
                    }
                }
            }
        } catch (...) {
            nextTask = ids.size();  // the others stop too
            throw;
        }
    });
    std::optional<Box> box;
    for (unsigned thread = 0; thread < threads; ++thread) {
        geom::grow(box, boxes[thread]);
        for (AcDbObjectId id : left[thread])
            growByEntity(db, id, box);
    }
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
