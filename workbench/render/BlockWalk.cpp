#include "workbench/render/BlockWalk.h"

#include <vector>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Access.h"

namespace wb::render {

namespace {

constexpr int kMaxNesting = 16;

using wb::db::Access;

class Walker {
public:
    Walker(const wb::db::DatabaseImpl& db, const EntityVisitor& visit) : m_db(db), m_visit(visit) {}

    void block(AcDbObjectId id, const QTransform& toDrawing, bool referenced)
    {
        if (m_open.size() > static_cast<std::size_t>(kMaxNesting))
            return;
        for (AcDbObjectId open : m_open)
            if (open == id)
                return;
        m_open.push_back(id);
        for (AcDbObjectId member : m_db.entitiesOf(id)) {
            const AcDbObject* object = m_db.peek(member);
            if (!object || m_db.isErased(member) || !object->isKindOf(AcDbEntity::desc()))
                continue;
            entity(static_cast<const AcDbEntity&>(*object), toDrawing, referenced);
        }
        m_open.pop_back();
    }

private:
    void entity(const AcDbEntity& entity, const QTransform& toDrawing, bool referenced)
    {
        if (entity.isKindOf(AcDbBlockReference::desc())) {
            reference(static_cast<const AcDbBlockReference&>(entity), toDrawing);
            return;
        }
        if (entity.isKindOf(AcDbDimension::desc())) {
            const AcDbObjectId dimensionBlock = static_cast<const AcDbDimension&>(entity).dimBlockId();
            if (!m_db.entitiesOf(dimensionBlock).empty()) {
                block(dimensionBlock, toDrawing, false);
                return;
            }
        }
        if (referenced && entity.isKindOf(AcDbAttributeDefinition::desc()) &&
            !static_cast<const AcDbAttributeDefinition&>(entity).isConstant())
            return;
        m_visit(entity, toDrawing, referenced);
    }

    void reference(const AcDbBlockReference& insert, const QTransform& toDrawing)
    {
        const AcDbObjectId blockId = insert.blockTableRecord();
        const AcDbObject* record = m_db.peek(blockId);
        if (record && record->isKindOf(AcDbBlockTableRecord::desc())) {
            const AcGePoint3d origin = static_cast<const AcDbBlockTableRecord*>(record)->origin();
            const double* scale = Access::scale(insert);
            QTransform placement;
            placement.translate(insert.position().x, insert.position().y);
            placement.rotateRadians(insert.rotation());
            placement.scale(scale[0], scale[1]);
            placement.translate(-origin.x, -origin.y);
            block(blockId, placement * toDrawing, true);
        }
        for (AcDbObjectId id : Access::attributes(insert)) {
            const AcDbObject* attribute = m_db.peek(id);
            if (attribute && !m_db.isErased(id) && attribute->isKindOf(AcDbEntity::desc()))
                m_visit(static_cast<const AcDbEntity&>(*attribute), toDrawing, false);
        }
    }

    const wb::db::DatabaseImpl& m_db;
    const EntityVisitor& m_visit;
    std::vector<AcDbObjectId> m_open;
};

}  // namespace

void walkBlock(const wb::db::DatabaseImpl& db, AcDbObjectId block, const EntityVisitor& visit)
{
    Walker(db, visit).block(block, QTransform(), false);
}

}  // namespace wb::render
