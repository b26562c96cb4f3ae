// The shell's open call failing (no viewer for a help file, a viewer that would not start) is
// told on the command line of the host in use, where the user who asked for the file sees it.
#pragma once

namespace wb::editor {

void tellOpenFailuresOnCommandLine();

}  // namespace wb::editor
