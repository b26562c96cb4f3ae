// A linetype's pattern as the LTYPE table gives it: dashes, gaps and dots in drawing units,
// repeated along a line. Shapes and text of complex linetypes are left out: what remains is the
// simple pattern around them.
#pragma once
#include <vector>

namespace wb::render {

struct LinePattern {
    std::vector<double> elements;  // > 0 a dash, < 0 a gap, 0 a dot
    double length = 0.0;           // one repeat: the sum of the elements' lengths
};

}  // namespace wb::render
