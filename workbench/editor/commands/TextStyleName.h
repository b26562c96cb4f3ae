// The name of the current text style (TEXTSTYLE).
#pragma once
#include <string>

namespace wb::editor {

class Host;

std::string currentTextStyleName(Host& host);

}  // namespace wb::editor
