// Layout ids as text ("00000419") and as the handles the layout calls pass around.
#pragma once
#include "platform/windef.h"
#include "workbench/platform/KeyboardBackend.h"

#include <optional>
#include <string>
#include <string_view>

namespace wb::platform {

// Exactly eight hexadecimal digits, not all zero.
std::optional<LayoutId> parseLayoutId(std::string_view text);

// Eight upper-case hexadecimal digits.
std::string formatLayoutId(LayoutId layout);

// A handle whose low word is the layout's language, as the system's handles have it.
HKL handleForLayout(LayoutId layout);
std::optional<LayoutId> layoutForHandle(HKL handle);

}  // namespace wb::platform
