/*
 * Works out which source pixels each destination pixel covers along one axis, and by how much, in
 * whole-number units. MakeStretchAxis fills a table with the same number of weights for each
 * destination pixel, and IsSingle reads that table back.
 */
#include "gdi/stretch_axis.h"

#include <algorithm>
#include <numeric>

namespace plat {

// The weights of a pixel add up to weight_sum, so one weight equal to it means the others are 0.
bool StretchAxis::IsSingle(int i) const {
  const std::uint32_t* weights = WeightsOf(i);
  return std::find(weights, weights + taps, weight_sum) != weights + taps;
}

// Stretching 5 to 3 gives span 5 and pixel 3. Destination pixel 1 covers [5, 10) and takes sources
// 1, 2 and 3 with weights 1, 3 and 1, so taps is 3. Pixel 2 covers [10, 15), sources 3 and 4; its
// start moves back from 3 to 2 and its weights are 0, 2 and 3.
StretchAxis MakeStretchAxis(int first, int size, int from, int to) {
  const std::int64_t common = std::gcd(from, to);
  const std::int64_t span = from / common;  // a destination pixel's length
  const std::int64_t pixel = to / common;   // a source pixel's length
  // Source pixel s spans [s * pixel, (s + 1) * pixel).
  const auto first_source = [&](std::int64_t d) { return d * span / pixel; };
  // Less one unit because spans are half-open: a pixel that ends on a border does not take the
  // next source pixel.
  const auto last_source = [&](std::int64_t d) { return ((d + 1) * span - 1) / pixel; };

  StretchAxis axis;
  axis.weight_sum = static_cast<std::uint32_t>(span);
  // The widest cover must be known before the weight table can be sized.
  for (std::int64_t d = first; d < first + size; ++d) {
    axis.taps = std::max(axis.taps, static_cast<int>(last_source(d) - first_source(d) + 1));
  }
  axis.start.resize(size);
  axis.weight.assign(static_cast<std::size_t>(size) * axis.taps, 0);
  for (int i = 0; i < size; ++i) {
    const std::int64_t d = first + i;
    const std::int64_t begin = d * span;
    const std::int64_t end = begin + span;
    const std::int64_t low = first_source(d);
    const std::int64_t high = last_source(d);
    // Never past the box: a pixel near its end starts early instead.
    const std::int64_t start = std::min<std::int64_t>(low, from - axis.taps);
    axis.start[i] = static_cast<int>(start);
    std::uint32_t* weights = axis.weight.data() + static_cast<std::size_t>(i) * axis.taps;
    for (std::int64_t s = low; s <= high; ++s) {
      weights[s - start] = static_cast<std::uint32_t>(std::min((s + 1) * pixel, end) - std::max(s * pixel, begin));
    }
  }
  return axis;
}

}  // namespace plat
