// Colours as the layer commands and the docks name them: the seven standard colours by name
// (red, yellow, green, cyan, blue, magenta, white), the others by their number 1 to 255.
#pragma once
#include <optional>
#include <string>

namespace wb::editor {

// "red" for 1 … "white" for 7, else the number.
std::string colourName(int aci);
// "1 (red)" for the standard colours, else the number.
std::string colourDescription(int aci);
// A colour typed as a name (any case) or a number 1 to 255.
std::optional<int> colourFromAnswer(const std::string& text);

}  // namespace wb::editor
