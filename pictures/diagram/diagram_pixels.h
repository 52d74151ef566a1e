#pragma once
// The circuit diagram's pixels, written by diagram_generator at build time.

#include "diagram_data.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace diagram {

// One Ink (2 bits) per pixel, row by row from the top-left, four pixels to a
// byte starting from the low bits.
inline constexpr std::size_t packedSize = (std::size_t(width) * height + 3) / 4;
extern const std::array<std::uint8_t, packedSize> packedPixels;

constexpr Ink inkAt(const std::array<std::uint8_t, packedSize> &packed, int x, int y)
{
    const std::size_t i = std::size_t(y) * width + std::size_t(x);
    return Ink((packed[i / 4] >> (2 * (i % 4))) & 3);
}

} // namespace diagram
