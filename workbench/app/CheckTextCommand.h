// zendry --check-text [--fix-layout] DRAWING...: every word of the drawings' texts that no
// enabled dictionary knows, or that was typed with the other keyboard layout, as TSV lines on
// standard output (file, handle, layer, position, word, kind, best suggestion). Drawings are
// checked in parallel, one per core, with a progress line when standard error is a terminal.
// Exit status 0 when nothing was found, 1 when something was, 2 when a drawing could not be read
// or saved or no dictionary could be found.
#pragma once
#include <optional>

namespace wb::app {

// The command's exit status, or nothing when the command line is not a text check.
std::optional<int> checkTextCommandLine(int argc, char** argv);

}  // namespace wb::app
