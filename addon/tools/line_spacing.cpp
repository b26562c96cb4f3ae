#include "tools/line_spacing.h"

#include <cmath>
#include <limits>

namespace {

constexpr double RADIANS_TO_WHOLE_DEGREES = 57.29577951308232;

}  // namespace

int RotationInWholeDegrees(double radians) {
  const double degrees = std::trunc(radians * RADIANS_TO_WHOLE_DEGREES + 0.5);
  // A rotation no drawing holds (not a number, or beyond any integer) counts as none.
  if (!(std::fabs(degrees) <= std::numeric_limits<int>::max())) return 0;
  const int whole = static_cast<int>(degrees);
  return whole < 0 ? whole + 360 : whole;
}
