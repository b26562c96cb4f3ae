// The shell's open-document call: hands a file to the program the desktop associates with it.
#pragma once
#include "platform/windef.h"
#include "platform/winuser.h"

// Results at or below 32 are failures.
constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_ASSOCINCOMPLETE = 27;
constexpr int SE_ERR_NOASSOC = 31;

extern "C" {

// Opens `file` (relative paths are taken from `directory` when given) with verb "open" (NULL means
// "open"). `parameters` are for programs and are not passed to a document's viewer. The file name
// is never read by a command shell. Returns a value greater than 32 when the viewer was started.
HINSTANCE WINAPI ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                               int show);

}  // extern "C"
