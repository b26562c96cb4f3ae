// The benchmark's drawing: 50,000 TEXT entities (Latin, Cyrillic and %% codes) in a grid, as a
// DXF file both zendry and LibreCAD read, in millimetres on an A3 sheet.
#pragma once
#include <string>

// Writes the drawing to `path`; false when it cannot be written.
bool writeTextDrawing(const std::string& path, int texts);
