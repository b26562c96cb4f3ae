/*
 * Chains a block's base point, scale and rotation and the reference's position into one map in the
 * plane, leaving z out.
 */
#include "workbench/geom/Placement.h"

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"

namespace wb::geom {

Affine2 referenceTransform(const AcDbBlockReference& reference, const db::DatabaseImpl& db)
{
    AcGePoint3d base = AcGePoint3d::kOrigin;
    if (const auto* block = AcDbBlockTableRecord::cast(db.peek(reference.blockTableRecord())))
        base = block->origin();
    const double* scale = db::Access::scale(reference);
    const AcGePoint3d at = reference.position();
    // Order matters: with base (1, 0), scale 2, no rotation and position (10, 10), point (3, 0)
    // goes to (2, 0), (4, 0), then (14, 10).
    return Affine2::translation({-base.x, -base.y})
        .then(Affine2::scaling(scale[0], scale[1]))
        .then(Affine2::rotation(reference.rotation()))
        .then(Affine2::translation({at.x, at.y}));
}

}  // namespace wb::geom
