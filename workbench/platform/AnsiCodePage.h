// The ANSI code page of the Windows calls (Windows-1251) against the UTF-8 the workbench keeps.
#pragma once
#include <string>
#include <string_view>

namespace wb::platform {

std::string utf8FromAnsi(std::string_view ansi);

// A character the code page cannot hold becomes '?', as the system's own conversion gives it.
std::string ansiFromUtf8(std::string_view utf8);

}  // namespace wb::platform
