// Reals as the host writes them in the drawing's linear units: 1 scientific, 2 decimal,
// 3 engineering (feet and decimal inches), 4 architectural (feet and fractional inches),
// 5 fractional. DIMZIN 8 drops trailing zeros, 4 the leading zero before the point; its
// low two bits say whether zero feet and zero inches are written (engineering, architectural).
#pragma once
#include <string>

namespace wb::editor {

std::string formatReal(double value, int units, int precision, int dimzin);

}  // namespace wb::editor
