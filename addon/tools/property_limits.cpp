#include "tools/property_limits.h"

#include <cmath>

namespace {

constexpr double LARGEST_SIZE = 1e6;

}  // namespace

bool IsSensibleSize(double value) { return std::isnormal(value) && value > 0.0 && value <= LARGEST_SIZE; }

std::optional<double> WithinOneTurn(double degrees) {
  if (!std::isfinite(degrees)) return std::nullopt;
  const double turn = std::fmod(degrees, 360.0);
  // -30 is 330; a remainder so small that adding a turn rounds to 360 is a whole turn.
  if (turn >= 0.0) return turn;
  const double positive = turn + 360.0;
  return positive < 360.0 ? positive : 0.0;
}
