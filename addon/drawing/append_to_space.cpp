/*
 * Adds an entity to the space that TILEMODE selects. The block table is opened for reading to find
 * the space's record, which is opened for writing because it gains an entity.
 */
#include "drawing/create_text.h"
#include "drawing/system_vars.h"
#include "host/dbsymtb.h"

Acad::ErrorStatus AppendToCurrentSpace(AcDbEntity* entity, AcDbObjectId& id) {
  int tileMode = 0;
  GetIntVar("TILEMODE", tileMode);
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  if (database == nullptr) return Acad::eNoDatabase;
  const char* spaceName = nullptr;
  if (tileMode == 1) {
    spaceName = "*Model_Space";
  } else if (tileMode == 0) {
    spaceName = "*Paper_Space";
  } else {
    return static_cast<Acad::ErrorStatus>(tileMode);
  }
  AcDbBlockTable* blocks = nullptr;
  Acad::ErrorStatus es = database->getSymbolTable(blocks, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  AcDbBlockTableRecord* space = nullptr;
  es = blocks->getAt(spaceName, space, AcDb::kForWrite);
  if (es == Acad::eOk) {
    es = space->appendAcDbEntity(id, entity);
    // Closed only once the drawing has it; after a failure it still belongs to the caller, which
    // may delete it.
    if (es == Acad::eOk) entity->close();
    space->close();
  }
  blocks->close();
  return es;
}
