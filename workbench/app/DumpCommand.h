// zendry --dump DRAWING: the drawing as JSON lines on standard output.
#pragma once
#include <string>

namespace wb::app {

int dumpDrawingFile(const std::string& path);

}  // namespace wb::app
