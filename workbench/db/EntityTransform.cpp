#include "workbench/db/EntityTransform.h"

#include <numbers>

#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/ModelledEntity.h"
#include "workbench/db/Stub.h"

namespace wb::db {
namespace {

// Host classes without setters for these fields are changed directly: the undo log must see the
// state before, as a setter would have shown it.
void recordBeforeChange(AcDbObject& object)
{
    AcDbStub* stub = Access::stub(object);
    if (!stub)
        return;
    stub->database->undo().recordChange(stub);
    stub->changed = true;
    stub->database->touch();
}

DatabaseImpl* databaseOf(const AcDbObject& object)
{
    AcDbStub* stub = Access::stub(object);
    return stub ? stub->database : nullptr;
}

// Texts keep reading the right way: a mirrored text is not mirrored writing.
bool isTextPlacement(const Transform& t) { return t.isSimilarity() && !t.mirrors(); }

template <typename Visit>
bool forEachOwned(const AcDbEntity& entity, Visit visit)
{
    const DatabaseImpl* db = databaseOf(entity);
    if (!db)
        return true;
    std::vector<AcDbObjectId> owned;
    if (const auto* reference = AcDbBlockReference::cast(&entity))
        owned = Access::attributes(*reference);
    else if (const auto* dimension = AcDbDimension::cast(&entity); dimension && !dimension->dimBlockId().isNull())
        owned = db->entitiesOf(dimension->dimBlockId());
    for (AcDbObjectId id : owned)
        if (!db->isErased(id) && !visit(id))
            return false;
    return true;
}

void transformText(AcDbText& text, const Transform& t)
{
    text.setPosition(t.point(text.position()));
    text.setAlignmentPoint(t.point(text.alignmentPoint()));
    text.setRotation(text.rotation() + t.rotation());
    text.setHeight(text.height() * t.scale());
}

void transformReference(AcDbBlockReference& reference, const Transform& t)
{
    recordBeforeChange(reference);
    // Placing a reference after the transform: a mirror turns it into one mirrored in its own Y.
    const double turn = t.rotation();
    double* scale = Access::scale(reference);
    Access::position(reference) = t.point(reference.position());
    Access::rotation(reference) = t.mirrors() ? turn - reference.rotation() : turn + reference.rotation();
    for (int k = 0; k < 3; ++k)
        scale[k] *= t.scale();
    if (t.mirrors())
        scale[1] = -scale[1];
}

void transformDimension(AcDbDimension& dimension, const Transform& t)
{
    recordBeforeChange(dimension);
    for (AcGePoint3d& p : Access::definitionPoints(dimension))
        p = t.point(p);
    Access::textPosition(dimension) = t.point(Access::textPosition(dimension));
    Access::dimRotation(dimension) += t.rotation();
    Access::measurement(dimension) *= (Access::dimType(dimension) & 7) == 2 || (Access::dimType(dimension) & 7) == 5 ? 1.0 : t.scale();
}

}  // namespace

bool canTransform(const AcDbEntity& entity, const Transform& t)
{
    bool can = false;
    if (const auto* modelled = dynamic_cast<const ModelledEntity*>(&entity))
        can = modelled->canTransform(t);
    else if (AcDbText::cast(&entity) || AcDbMText::cast(&entity) || AcDbDimension::cast(&entity))
        can = isTextPlacement(t);
    else if (AcDbBlockReference::cast(&entity))
        can = t.isSimilarity();
    if (!can)
        return false;
    return forEachOwned(entity, [&](AcDbObjectId id) {
        const auto* owned = AcDbEntity::cast(databaseOf(entity)->peek(id));
        return owned && canTransform(*owned, t);
    });
}

Acad::ErrorStatus transformEntity(AcDbEntity& entity, const Transform& t)
{
    if (!entity.isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (!canTransform(entity, t))
        return Acad::eNotApplicable;
    if (auto* modelled = dynamic_cast<ModelledEntity*>(&entity)) {
        modelled->transformBy(t);
    } else if (auto* text = AcDbText::cast(&entity)) {
        transformText(*text, t);
    } else if (auto* mtext = AcDbMText::cast(&entity)) {
        mtext->setLocation(t.point(mtext->location()));
        mtext->setRotation(mtext->rotation() + t.rotation());
        mtext->setTextHeight(mtext->textHeight() * t.scale());
        Access::setMTextFields(*mtext, mtext->location(), mtext->textHeight(), mtext->rotation(),
                               mtext->width() * t.scale(), Access::attachment(*mtext), mtext->textStyle());
    } else if (auto* reference = AcDbBlockReference::cast(&entity)) {
        transformReference(*reference, t);
    } else if (auto* dimension = AcDbDimension::cast(&entity)) {
        transformDimension(*dimension, t);
    }
    forEachOwned(entity, [&](AcDbObjectId id) {
        AcDbEntity* owned = nullptr;
        if (acdbOpenAcDbEntity(owned, id, AcDb::kForWrite) == Acad::eOk) {
            transformEntity(*owned, t);
            owned->close();
        }
        return true;
    });
    return Acad::eOk;
}

std::string entityTypeName(const AcDbEntity& entity)
{
    for (const AcRxClass* c = entity.isA(); c; c = c->myParent())
        if (c->dxfName() && *c->dxfName())
            return c->dxfName();
    return entity.isA()->name();
}

}  // namespace wb::db
