// How the pixels along one axis of a stretched image cover the source.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

// `from` source pixels stretched to `to` destination pixels, for the
// destination pixels [first, first + size). Lengths are counted in units of
// gcd(from, to) / to source pixels, so destination pixel d spans
// [d * weight_sum, (d + 1) * weight_sum) and every weight is a whole number.
//
// Destination pixel i takes the `taps` source pixels from start[i] on
// (indices from the source box's edge), source pixel start[i] + k weighted
// by weight[i * taps + k]: the length the two spans share. Pixels that cover
// fewer than `taps` source pixels have weights of 0 at one end; their start
// is moved back where needed so that no tap lies past the box.
struct StretchAxis {
  int taps = 0;
  std::uint32_t weight_sum = 0;  // the weights of each pixel add up to this
  std::vector<int> start;
  std::vector<std::uint32_t> weight;

  int size() const { return static_cast<int>(start.size()); }
  const std::uint32_t* WeightsOf(int i) const { return weight.data() + static_cast<std::size_t>(i) * taps; }
  // True when pixel i lies inside a single source pixel.
  bool IsSingle(int i) const;
};

// The axis of destination pixels [first, first + size) of `to`, stretched
// from `from` source pixels; all three counts positive, first + size <= to.
StretchAxis MakeStretchAxis(int first, int size, int from, int to);

}  // namespace plat
