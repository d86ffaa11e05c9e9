// Exact byte arithmetic of blending.
#pragma once

#include <cstdint>

namespace plat {

// x / 255 rounded to nearest, for x up to 255 * 255.
inline std::uint32_t Divide255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// The same for two 8-bit channels in the 16-bit lanes of a word
// (0x00AA00BB), each lane at most 255 * 255.
inline std::uint32_t Divide255Pair(std::uint32_t lanes) {
  const std::uint32_t biased = lanes + 0x00800080;
  return ((biased + ((biased >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
}

}  // namespace plat
