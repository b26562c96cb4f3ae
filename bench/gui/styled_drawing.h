#pragma once
// A large drawing in colours, linetypes and hatches for the view's benchmark: layers of their own
// colours and dashed or dash-dotted linetypes, lines and closed polylines in them (some in
// colours and linetypes of their own), and every twentieth entity a hatch, solid or with a
// pattern of two crossing families of lines, one dashed.
#include <string>

namespace bench {

std::string styledDrawing(int entities);

}  // namespace bench
