// Value checks shared by the setters: a refused value leaves the property as it was.
#pragma once
#include <cmath>

namespace wb::db {

inline bool isPositiveFinite(double v) { return std::isfinite(v) && v > 0.0; }

// The obliquing angle of text is limited to ±85 degrees, as the host family limits it.
inline bool isAllowedOblique(double radians)
{
    return std::isfinite(radians) && std::fabs(radians) <= 85.0 * 0.017453292519943295 + 1e-12;
}

}  // namespace wb::db
