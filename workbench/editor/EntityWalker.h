// Walks the entities of a space as picking, extents, selection windows and object snaps see
// them: every shape in world coordinates, into block references (the block's entities placed,
// attributes over them) and dimensions (their block, else their text), leaving out what a layer
// turned off or frozen hides.
#pragma once
#include <functional>

#include "host/dbid.h"
#include "workbench/editor/Picking.h"
#include "workbench/geom/Shape.h"

namespace wb::db {
class DatabaseImpl;
}

namespace wb::editor {

class EntityWalker {
public:
    explicit EntityWalker(const db::DatabaseImpl& db) : m_db(db) {}

    // Visits every shape with the pick it stands for; the visitor returns true to stop.
    using Visit = std::function<bool(const geom::Shape&, const Pick&)>;

    bool walkBlock(AcDbObjectId block, const Affine2& toWorld, bool inDefinition, int depth, const Visit& visit,
                   bool lastFirst) const;
    bool walkEntity(AcDbObjectId id, const Affine2& toWorld, bool inDefinition, int depth, const Visit& visit,
                    bool lastFirst) const;

private:
    const db::DatabaseImpl& m_db;
};

}  // namespace wb::editor
