#pragma once
// A large drawing made for the benchmark: AC1018, ANSI_1251, half TEXT (with Cyrillic) and half
// LINE entities in model space, each with handle, owner and subclass markers.
#include <string>

namespace bench {

std::string generatedDrawing(int entities);

}  // namespace bench
