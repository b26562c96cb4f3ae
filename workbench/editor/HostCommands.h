// The host's own commands, registered with every host: REGEN, ZOOM, UCS, U, REDO, ARXLOAD and
// ARXUNLOAD.
#pragma once

namespace wb::editor {

class Host;

void registerHostCommands(Host& host);

void regenCommand(Host& host);
void zoomCommand(Host& host);
void ucsCommand(Host& host);
void undoCommand(Host& host);
void redoCommand(Host& host);
void arxLoadCommand(Host& host);
void arxUnloadCommand(Host& host);

}  // namespace wb::editor
