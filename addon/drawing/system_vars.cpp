#include "drawing/system_vars.h"

#include "host/acedads.h"

namespace {

// The variable's value, when the host gives one of the expected kind: a value of another kind
// is not read through the wrong member.
bool ReadVar(const char* name, short expectedType, resbuf& value) {
  value = resbuf{};
  return acedGetVar(name, &value) == RTNORM && value.restype == expectedType;
}

}  // namespace

Acad::ErrorStatus GetIntVar(const char* name, int& value) {
  resbuf result;
  if (!ReadVar(name, RTSHORT, result)) return Acad::eInvalidInput;
  value = result.resval.rint;
  return Acad::eOk;
}

Acad::ErrorStatus GetRealVar(const char* name, double& value) {
  resbuf result;
  if (!ReadVar(name, RTREAL, result)) return Acad::eInvalidInput;
  value = result.resval.rreal;
  return Acad::eOk;
}

Acad::ErrorStatus GetStringVar(const char* name, std::string& value) {
  resbuf result;
  if (!ReadVar(name, RTSTR, result)) return Acad::eInvalidInput;
  // The host keeps its copy until the next read; the add-on takes its own.
  value = result.resval.rstring != nullptr ? result.resval.rstring : "";
  return Acad::eOk;
}
