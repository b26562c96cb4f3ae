#include "workbench/db/ModelledEntity.h"

namespace wb::db {

Acad::ErrorStatus ModelledEntity::transformBy(const Transform& t)
{
    if (!canTransform(t))
        return Acad::eNotApplicable;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk)
        return es;
    applyTransform(t);
    return Acad::eOk;
}

}  // namespace wb::db
