#pragma once
// The values the property boxes take: what a drawing can hold sensibly. A value outside them is
// refused and the property keeps its old value.

#include <optional>

// Heights and width factors: positive, at most a million, and not so small that the number has
// lost its precision (1e-320). NaN is none of them.
bool IsSensibleSize(double value);

// A rotation in degrees taken modulo 360, within [0, 360); nothing for a value that is no number.
std::optional<double> WithinOneTurn(double degrees);
