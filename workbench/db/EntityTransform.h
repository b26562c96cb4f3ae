// Carrying entities through a placement (MOVE, COPY, ROTATE, SCALE, MIRROR): the modelled
// entities, texts, block references with their attributes and dimensions with their block.
// What the database keeps only as read (ForeignEntity) cannot follow, and says so.
#pragma once
#include <string>

#include "host/dbmain.h"
#include "workbench/db/Transform.h"

namespace wb::db {

bool canTransform(const AcDbEntity& entity, const Transform& t);
// The entity is open for write; what it owns (attributes, a dimension's block) is opened here.
// Refuses with eNotApplicable, changing nothing, what canTransform refuses.
Acad::ErrorStatus transformEntity(AcDbEntity& entity, const Transform& t);
// How a command names an entity it cannot transform: its DXF type ("HATCH", "3DFACE").
std::string entityTypeName(const AcDbEntity& entity);

}  // namespace wb::db
