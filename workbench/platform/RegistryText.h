// The registry file's text: keys as [HKEY_…\…] sections, values as "Name"="text" or
// "Name"=dword:0000000c lines below them (README.md beside this file gives the whole format).
#pragma once
#include "workbench/platform/RegistryTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace wb::platform {

// Reads the text of file `fileName` (used in messages: "FILE:LINE: what is wrong").
std::optional<RegistryTree> parseRegistryText(std::string_view text, const std::string& fileName,
                                              RegistryError& error);

// Reads a value's data as the file writes it: "text" or dword:HEX, nothing after it.
std::optional<RegistryData> parseRegistryData(std::string_view text, std::string& error);

std::string formatRegistryText(const RegistryTree& tree);

}  // namespace wb::platform
