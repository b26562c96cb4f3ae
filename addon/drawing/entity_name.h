#pragma once
// Entity names as the add-on holds them between operations, and opening an entity by its name.

#include "host/acadstrc.h"
#include "host/adsdef.h"
#include "host/dbmain.h"

void CopyEntityName(ads_name target, const ads_name source);
bool SameEntityName(const ads_name a, const ads_name b);

// Opens the named entity; on any failure `entity` is null and the status says why.
Acad::ErrorStatus OpenEntityByName(AcDbEntity*& entity, const ads_name name, AcDb::OpenMode mode);

// The entity the operations on the text in hand open: the dimension when a dimension's text is
// edited, otherwise the picked or created entity.
Acad::ErrorStatus OpenTextInHand(AcDbEntity*& entity);
