#pragma once
// The TrueType face of the current text style as the panel last saw it (empty for an SHX font),
// and its character set; kept while the host runs, for the symbol tools.

#include <string>

extern std::string CurrentStyleFace;  // Windows-1251
extern int CurrentStyleCharset;
