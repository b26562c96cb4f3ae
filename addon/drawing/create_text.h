#pragma once
// New single-line texts in the space the user works in.

#include <string>

#include "host/acadstrc.h"
#include "host/dbid.h"
#include "host/dbmain.h"
#include "host/gept3d.h"

// Height of a label of the in-drawing symbol grid.
inline constexpr double GRID_LABEL_HEIGHT = 3.5;

// A TEXT with `content` at CurrentText.position (shifted by the UCS origin in model space), with
// the style, height, rotation, width factor and obliquing angle of the text in hand; it becomes
// the text in hand. Aligned and fit become left; middle stays.
void CreateText(const std::string& content);

// A plain label at `point` (height 3.5, rotation 0); the text in hand does not change.
void CreateTextAt(const std::string& content, AcDbObjectId& id, AcGePoint3d point);

// Appends `entity` to model space (TILEMODE 1) or paper space (TILEMODE 0); on success it is in
// the drawing and closed. 124 without a working drawing; another TILEMODE is returned as status.
Acad::ErrorStatus AppendToCurrentSpace(AcDbEntity* entity, AcDbObjectId& id);
