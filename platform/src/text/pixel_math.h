// Exact byte arithmetic of blending.
#pragma once

#include <cstdint>

namespace plat {

// x / 255 rounded to nearest, for x up to 255 * 255.
inline std::uint32_t Divide255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

}  // namespace plat
