#include "workbench/editor/EntityWalker.h"

#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/EntityShapes.h"
#include "workbench/geom/Placement.h"
#include "workbench/render/ArrayInserts.h"

namespace wb::editor {
namespace {

// Blocks that (wrongly) contain themselves stop here.
constexpr int MAX_NESTING = 32;

}  // namespace

bool EntityWalker::walkBlock(AcDbObjectId block, const Affine2& toWorld, bool inDefinition, int depth,
                             const Visit& visit, bool lastFirst) const
{
    const std::vector<AcDbObjectId>& ids = m_db.entitiesOf(block);
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const AcDbObjectId id = ids[lastFirst ? ids.size() - 1 - k : k];
        if (!m_db.isErased(id) && walkEntity(id, toWorld, inDefinition, depth, visit, lastFirst))
            return true;
    }
    return false;
}

bool EntityWalker::walkEntity(AcDbObjectId id, const Affine2& toWorld, bool inDefinition, int depth,
                              const Visit& visit, bool lastFirst) const
{
    const auto* entity = AcDbEntity::cast(m_db.peek(id));
    if (!entity || depth > MAX_NESTING)
        return false;
    // What a layer turned off hides can be neither seen nor picked; inside a block, what is on
    // layer 0 takes the layer of the reference, which was asked already.
    const std::string& layer = db::Access::layer(*entity);
    if (!(inDefinition && layer == "0") && m_db.layers().get(layer).hidden())
        return false;
    if (const auto* reference = AcDbBlockReference::cast(entity)) {
        // An array reference is its block, with its attributes drawn over it, at each copy.
        const Affine2 placement = geom::referenceTransform(*reference, m_db);
        const std::vector<geom::Vec2> offsets = render::arrayOffsets(m_db, *reference);
        for (std::size_t k = 0; k < offsets.size(); ++k) {
            const Affine2 copyToWorld = Affine2::translation(offsets[lastFirst ? offsets.size() - 1 - k : k]).then(toWorld);
            for (AcDbObjectId attribute : db::Access::attributes(*reference))
                if (!m_db.isErased(attribute) &&
                    walkEntity(attribute, copyToWorld, inDefinition, depth, visit, lastFirst))
                    return true;
            if (walkBlock(reference->blockTableRecord(), placement.then(copyToWorld), true, depth + 1,
                          [&](const geom::Shape& shape, const Pick& pick) {
                              Pick outer = pick;
                              outer.containers.push_back(id);
                              return visit(shape, outer);
                          },
                          lastFirst))
                return true;
        }
        return false;
    }
    if (const auto* dimension = AcDbDimension::cast(entity)) {
        const Visit asDimension = [&](const geom::Shape& shape, const Pick& pick) {
            return visit(shape, Pick{pick.entity, {id}, {}, toWorld});
        };
        if (m_db.isResident(dimension->dimBlockId()))
            return walkBlock(dimension->dimBlockId(), toWorld, true, depth + 1, asDimension, lastFirst);
        // Without its block a dimension is its text; one that shows none, its text position.
        std::vector<geom::Shape> shapes = leafShapes(*dimension, inDefinition);
        if (shapes.empty()) {
            const AcGePoint3d at = db::Access::textPosition(*dimension);
            shapes.push_back(geom::Shape{{geom::Point{{at.x, at.y}}}, false});
        }
        for (const geom::Shape& shape : shapes)
            if (visit(transformed(shape, toWorld), Pick{id, {}, {}, toWorld}))
                return true;
        return false;
    }
    for (const geom::Shape& shape : leafShapes(*entity, inDefinition))
        if (visit(transformed(shape, toWorld), Pick{id, {}, {}, toWorld}))
            return true;
    return false;
}

}  // namespace wb::editor
