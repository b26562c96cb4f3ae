// The session directive that writes one registry value:
//   @registry KEY NAME VALUE
// KEY is a full key path (HKLM\SOFTWARE\…); NAME is a value name, @ for the key's default value;
// VALUE is the rest of the line as text, or "quoted text", or dword:HEX for a number. KEY and NAME
// may be quoted when they hold spaces. Quotes have no escapes: a backslash is a backslash.
#pragma once
#include "workbench/platform/DirectiveError.h"
#include "workbench/platform/Registry.h"

#include <optional>
#include <string_view>

namespace wb::platform {

// `arguments` is the line after "@registry", UTF-8. Writes nothing when it returns an error.
std::optional<DirectiveError> applyRegistryDirective(Registry& registry, std::string_view arguments);

}  // namespace wb::platform
