/*
 * Converts layout ids between text, number and handle. Both directions back to an id are strict:
 * they give nothing unless the input has exactly the form the matching function produces, apart
 * from letter case in text.
 */
#include "workbench/platform/KeyboardLayoutId.h"

#include <charconv>
#include <cstdio>

namespace wb::platform {

static_assert(sizeof(HKL) >= 8, "a layout handle carries the 32-bit id above the language word");

std::optional<LayoutId> parseLayoutId(std::string_view text)
{
    LayoutId layout = 0;
    if (text.size() != 8 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return std::nullopt;
    // The result needs no check: eight hexadecimal digits always fit in 32 bits.
    std::from_chars(text.data(), text.data() + text.size(), layout, 16);
    if (layout == 0)
        return std::nullopt;
    return layout;
}

std::string formatLayoutId(LayoutId layout)
{
    // Eight digits and the terminating zero.
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(layout));
    return text;
}

HKL handleForLayout(LayoutId layout)
{
    // 0x00000419 becomes 0x04190419. 0x00010419 becomes 0x104190419, which no longer fits in 32
    // bits.
    const std::uintptr_t value = (static_cast<std::uintptr_t>(layout) << 16) | (layout & 0xFFFFu);
    return reinterpret_cast<HKL>(value);
}

std::optional<LayoutId> layoutForHandle(HKL handle)
{
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    const auto layout = static_cast<LayoutId>(value >> 16);
    // Rebuilding the handle catches a low word that does not match the id, and high bits lost in
    // the cast.
    if (layout == 0 || handleForLayout(layout) != handle)
        return std::nullopt;
    return layout;
}

}  // namespace wb::platform
