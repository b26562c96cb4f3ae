#pragma once
// Whether an entity stands on its own in model or paper space: not inside a block definition,
// not an attribute of a block reference. Only such an entity may be erased by the panel; erasing
// anything else would change every reference to a block or strip an attribute from its reference.

#include "host/dbmain.h"

bool IsFreeStanding(const AcDbEntity& entity);

// A free-standing TEXT or MTEXT: what the panel erases when it is left empty.
bool IsErasableText(const AcDbEntity& entity);
