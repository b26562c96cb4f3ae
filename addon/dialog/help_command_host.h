#pragma once
// The help button's handler as the panel runs it: the host's file search, the shell's open call
// and the host's command line behind the help command.

void OnHelp();
