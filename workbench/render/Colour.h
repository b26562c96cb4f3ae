// A colour as the drawing states it: an index of the host family's palette (ACI), "by layer",
// "by block", or a true colour.
#pragma once
#include <cstdint>
#include <optional>

namespace wb::render {

struct Colour {
    static constexpr int BY_BLOCK = 0;
    static constexpr int FOREGROUND = 7;  // black on a light background, white on a dark one
    static constexpr int BY_LAYER = 256;

    int aci = BY_LAYER;                // 256 by layer, 0 by block, 1..255 the index
    std::optional<std::uint32_t> rgb;  // 0xRRGGBB, when given

    bool operator==(const Colour&) const = default;
};

}  // namespace wb::render
