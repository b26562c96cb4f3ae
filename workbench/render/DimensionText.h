// The text a dimension shows when its block does not carry it: the override with "<>" standing
// for the measurement, the measurement alone when there is no override, nothing for a single
// space. The measurement is written with DIMDEC decimals, DIMDSEP as separator and the zero
// suppression of DIMZIN (4 leading, 8 trailing); angles in degrees with the degree sign.
#pragma once
#include <string>

#include "workbench/db/HeaderVars.h"

namespace wb::render {

std::string formatMeasurement(double measurement, bool angular, const wb::db::HeaderVars& header);
std::string dimensionDisplayText(const std::string& overrideUtf8, double measurement, bool angular,
                                 const wb::db::HeaderVars& header);

}  // namespace wb::render
