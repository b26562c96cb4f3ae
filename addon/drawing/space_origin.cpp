/*
 * Supplies the origin for line sequencing and measures points from it.
 */
#include "drawing/space_origin.h"

#include "drawing/system_vars.h"
#include "host/dbmain.h"

AcGePoint3d CurrentSpaceOrigin() {
  int tileMode = 0;
  GetIntVar("TILEMODE", tileMode);
  const AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  if (tileMode != 1 || database == nullptr) return AcGePoint3d::kOrigin;
  return database->ucsorg();
}

AcGePoint3d RelativeTo(const AcGePoint3d& point, const AcGePoint3d& origin) {
  // For example, (12, 5, 0) from the origin (10, 5, 0) gives (2, 0, 0).
  return {point.x - origin.x, point.y - origin.y, point.z - origin.z};
}
