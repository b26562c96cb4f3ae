#pragma once
// 1 while a command started by a double click is on its way; the command, the panel's Cancel
// and the pick of another text clear it.

extern int DoubleClickLaunch;
