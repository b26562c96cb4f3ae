#pragma once
// Text style records of the working drawing: each helper opens what it needs, does one thing,
// closes it and reports the host's status (0 done, 16 null id, 34 not a text style record or not
// openable). Outputs are written only on success.

#include <string>
#include <string_view>

#include "host/acadstrc.h"
#include "host/dbid.h"

// The live record of that name; the null id when there is none (or no working drawing).
AcDbObjectId StyleIdByName(std::string_view name);

Acad::ErrorStatus StyleNameById(std::string& name, AcDbObjectId styleId);
Acad::ErrorStatus GetStyleObliquingAngle(double& radians, AcDbObjectId styleId);
Acad::ErrorStatus GetStyleWidthFactor(double& widthFactor, AcDbObjectId styleId);
Acad::ErrorStatus SetStyleObliquingAngle(double radians, AcDbObjectId styleId);

// The TrueType face (empty for an SHX font) and its character set. A record whose font cannot
// be read still gives 0 and leaves the output as it was.
Acad::ErrorStatus GetStyleTypeface(std::string& typeface, AcDbObjectId styleId);
Acad::ErrorStatus GetStyleCharset(int& charset, AcDbObjectId styleId);
