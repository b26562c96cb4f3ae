// Finding and changing keys and values in a registry tree; names match without regard to case.
#pragma once
#include "workbench/platform/RegistryTypes.h"

#include <string_view>

namespace wb::platform {

const RegistryKey* findKey(const RegistryTree& tree, const RegistryPath& path);

// The key at `path`, created with any missing keys above it.
RegistryKey& makeKey(RegistryTree& tree, const RegistryPath& path);

// Removes the key with everything below it; false when there is no such key or it is a root.
bool removeKey(RegistryTree& tree, const RegistryPath& path);

const RegistryValue* findValue(const RegistryKey& key, std::string_view name);

// Sets a value; an existing one keeps the case its name was created with.
void putValue(RegistryKey& key, std::string_view name, RegistryData data);

}  // namespace wb::platform
