#pragma once
// The command CZD: it finds or creates the text to work on, then runs the editing panel.

// The command's function: one pre-selected TEXT or MTEXT, a new empty TEXT at a picked point,
// or (Enter at the point prompt) a picked object to edit.
void CZendryCommand();

// Runs the editing panel modally over the host's main window; returns when it has closed.
void OpenDialogLine();
