// Runs a headless session: a new drawing (or one read from a file), the bundled add-on unless
// told otherwise, the script typed into the command line with its transcript on standard
// output, and the drawing saved at the end when asked. Script errors go to standard error.
#pragma once
#include <optional>
#include <string>

namespace wb::input {

struct SessionOptions {
    std::string script;
    std::optional<std::string> drawing;
    std::optional<std::string> output;
    bool loadAddon = true;
};

// 0: the script ran to its end; 1: the script failed (a line the session could not use, or it
// ended while a prompt or a dialog waited) or the drawing could not be saved; 2: the script or
// the drawing could not be read.
int runSession(const SessionOptions& options);

// The bundled add-on (data/qpxZendry.arx), loaded when it exists. False when it exists and would
// not load, with the reason on standard error.
bool loadBundledAddon();

}  // namespace wb::input
