/*
 * Copies, compares and opens entities by their two-part names. Opening first turns the name into
 * an object id, so the returned error can come from either step.
 */
#include "drawing/entity_name.h"

#include "drawing/current_text.h"
#include "host/acedads.h"

void CopyEntityName(ads_name target, const ads_name source) {
  target[0] = source[0];
  target[1] = source[1];
}

bool SameEntityName(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }

Acad::ErrorStatus OpenEntityByName(AcDbEntity*& entity, const ads_name name, AcDb::OpenMode mode) {
  entity = nullptr;
  AcDbObjectId id;
  if (const Acad::ErrorStatus es = acdbGetObjectId(id, name); es != Acad::eOk) return es;
  const Acad::ErrorStatus es = acdbOpenAcDbEntity(entity, id, mode);
  // Keeps the null promise whatever the failed open left in the pointer.
  if (es != Acad::eOk) entity = nullptr;
  return es;
}

Acad::ErrorStatus OpenTextInHand(AcDbEntity*& entity) {
  return OpenEntityByName(entity, CurrentText.inDimension ? CurrentText.containerName : CurrentText.entityName,
                          AcDb::kForWrite);
}
