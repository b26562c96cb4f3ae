#pragma once
// The origin the line sequencing measures from: in model space the origin of the working
// drawing's current user coordinate system (only its translation, never its axes), in paper
// space and without a working drawing the point (0, 0, 0).

#include "host/gept3d.h"

AcGePoint3d CurrentSpaceOrigin();

// `point` − `origin`, component by component.
AcGePoint3d RelativeTo(const AcGePoint3d& point, const AcGePoint3d& origin);
