#include "gdi/stretch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace plat {

namespace {

// Source index under the centre of destination index d, ties going to the
// lower index: floor(((2d + 1) * from - 1) / (2 * to)).
int NearestIndex(std::int64_t d, std::int64_t from, std::int64_t to) {
  return static_cast<int>(((2 * d + 1) * from - 1) / (2 * to));
}

// The source pixels under each destination pixel of one axis, with their
// weights: destination pixel d covers [d * from, (d + 1) * from) and source
// pixel s covers [s * to, (s + 1) * to), in units of 1/to source pixels, so
// the weights of one destination pixel add up to `from`.
struct AxisTaps {
  struct Tap {
    int first = 0;
    int count = 0;
    std::size_t weights = 0;  // offset into `weight`
  };
  std::vector<Tap> taps;
  std::vector<std::int64_t> weight;
};

AxisTaps MakeTaps(int first_dest, int dest_count, std::int64_t from, std::int64_t to) {
  AxisTaps axis;
  axis.taps.reserve(dest_count);
  for (int i = 0; i < dest_count; ++i) {
    const std::int64_t d = first_dest + i;
    const std::int64_t begin = d * from;
    const std::int64_t end = begin + from;
    const std::int64_t first = begin / to;
    const std::int64_t last = (end - 1) / to;
    AxisTaps::Tap tap{static_cast<int>(first), static_cast<int>(last - first + 1), axis.weight.size()};
    for (std::int64_t s = first; s <= last; ++s) {
      axis.weight.push_back(std::min((s + 1) * to, end) - std::max(s * to, begin));
    }
    axis.taps.push_back(tap);
  }
  return axis;
}

}  // namespace

std::unique_ptr<Bitmap> StretchNearest(const Surface& source, const Box& source_box, int width, int height,
                                       const Box& part) {
  std::unique_ptr<Bitmap> result = Bitmap::Create(part.Width(), part.Height(), false, false);
  if (!result) return nullptr;
  const Surface& out = result->surface();
  std::vector<int> columns(part.Width());
  for (int i = 0; i < part.Width(); ++i) {
    columns[i] = source_box.left + NearestIndex(part.left + i, source_box.Width(), width);
  }
  for (int j = 0; j < part.Height(); ++j) {
    const std::uint32_t* row = source.Row(source_box.top + NearestIndex(part.top + j, source_box.Height(), height));
    std::uint32_t* target = out.Row(j);
    for (int i = 0; i < part.Width(); ++i) target[i] = row[columns[i]];
  }
  return result;
}

std::unique_ptr<Bitmap> StretchAreaAverage(const Surface& source, const Box& source_box, int width, int height,
                                           const Box& part) {
  std::unique_ptr<Bitmap> result = Bitmap::Create(part.Width(), part.Height(), false, false);
  if (!result) return nullptr;
  const Surface& out = result->surface();
  const AxisTaps across = MakeTaps(part.left, part.Width(), source_box.Width(), width);
  const AxisTaps down = MakeTaps(part.top, part.Height(), source_box.Height(), height);
  // The weights of one pixel add up to the source box's area, which a
  // surface keeps far below 2^32, so the sums stay within 64 bits.
  const std::uint64_t total = std::uint64_t(source_box.Width()) * std::uint64_t(source_box.Height());
  for (int j = 0; j < part.Height(); ++j) {
    const AxisTaps::Tap& row_tap = down.taps[j];
    std::uint32_t* target = out.Row(j);
    for (int i = 0; i < part.Width(); ++i) {
      const AxisTaps::Tap& column_tap = across.taps[i];
      std::uint64_t sum[4] = {0, 0, 0, 0};
      for (int y = 0; y < row_tap.count; ++y) {
        const auto wy = static_cast<std::uint64_t>(down.weight[row_tap.weights + y]);
        const std::uint32_t* row = source.Row(source_box.top + row_tap.first + y) + source_box.left;
        for (int x = 0; x < column_tap.count; ++x) {
          const std::uint64_t w = wy * static_cast<std::uint64_t>(across.weight[column_tap.weights + x]);
          const std::uint32_t pixel = row[column_tap.first + x];
          sum[0] += w * (pixel & 0xff);
          sum[1] += w * ((pixel >> 8) & 0xff);
          sum[2] += w * ((pixel >> 16) & 0xff);
          sum[3] += w * (pixel >> 24);
        }
      }
      std::uint32_t value = 0;
      for (int c = 0; c < 4; ++c) value |= static_cast<std::uint32_t>((sum[c] + total / 2) / total) << (8 * c);
      target[i] = value;
    }
  }
  return result;
}

}  // namespace plat
