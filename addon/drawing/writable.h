#pragma once
// Objects the panel cannot write: said on the command line, so that the user knows why nothing
// opens or nothing is made.

#include "host/acadstrc.h"

// Says why an object could not be opened for writing (a locked layer, or gone meanwhile).
void ReportNotWritable(Acad::ErrorStatus status);

// True, after saying so, when the current layer is locked: a text made there could never be
// written, so none is made.
bool RefuseOnLockedCurrentLayer();
