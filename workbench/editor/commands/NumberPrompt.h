// A number prompt with a default shown in its brackets: Enter takes the default, anything that is
// not a number (or, where asked, not a positive one) is explained and asked again.
#pragma once
#include <optional>
#include <string>

namespace wb::editor {

class Host;

enum class NumberRange { Any, Positive };

// Nothing when the prompt is cancelled.
std::optional<double> askReal(Host& host, const std::string& prompt, double fallback, NumberRange range);

// A real as the command line shows defaults: the drawing's units and precision.
std::string shownReal(Host& host, double value);

}  // namespace wb::editor
