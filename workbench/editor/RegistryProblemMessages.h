// A registry file that cannot be read or written is told on the command line of the host in use,
// once, so the user knows why settings and demand-load entries are not kept.
#pragma once

namespace wb::editor {

void tellRegistryProblemsOnCommandLine();

}  // namespace wb::editor
