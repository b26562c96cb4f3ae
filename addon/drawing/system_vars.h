#pragma once
// The host's system variables as the add-on reads them: 0 on success, 3 when the variable
// cannot be read (the output is then untouched).

#include <string>

#include "host/acadstrc.h"

// A 16-bit integer variable, widened with its sign.
Acad::ErrorStatus GetIntVar(const char* name, int& value);
Acad::ErrorStatus GetRealVar(const char* name, double& value);
Acad::ErrorStatus GetStringVar(const char* name, std::string& value);
