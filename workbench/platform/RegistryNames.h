// Names in the registry: case-insensitive comparison and key paths written as text
// ("HKEY_LOCAL_MACHINE\SOFTWARE\Autodesk", "HKLM\SOFTWARE\Autodesk\").
#pragma once
#include "workbench/platform/RegistryTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wb::platform {

// Compares two UTF-8 names without regard to letter case, Cyrillic included.
bool sameRegistryName(std::string_view a, std::string_view b);

// Splits a subkey path at its backslashes; one trailing backslash is allowed, "" is no names.
// Empty names inside (a leading or doubled backslash) make it invalid.
std::optional<std::vector<std::string>> splitSubkeyPath(std::string_view subkeys);

// Reads a full key path: a root name (HKEY_LOCAL_MACHINE, HKLM, HKEY_CURRENT_USER, HKCU), then
// its subkeys. On failure `error` says what is wrong.
std::optional<RegistryPath> parseRegistryPath(std::string_view text, std::string& error);

std::string formatRegistryPath(const RegistryPath& path);

bool isUtf8(std::string_view text);

// A name that a key may have: UTF-8, not empty, no backslash, no control character.
bool isValidKeyName(std::string_view name);

}  // namespace wb::platform
