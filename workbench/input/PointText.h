// A point as a user would type it at a prompt: "x,y" in the current UCS, with as many decimals
// as it takes to be exact to a hundredth of `resolution` (a clicked point is no more precise
// than the pixel it was clicked in), without trailing zeros.
#pragma once
#include <string>

#include "host/gept3d.h"

namespace wb::input {

std::string pointText(const AcGePoint3d& ucs, double resolution);

}  // namespace wb::input
