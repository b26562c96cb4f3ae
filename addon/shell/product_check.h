#pragma once
// Whether the one host release that needs the double-click hook is installed.

// True exactly when the local machine's release 15.0 product entry names "AutoCAD 2000"; any
// registry failure gives false. Asked afresh on every call.
bool IsAutoCad2000Installed();
