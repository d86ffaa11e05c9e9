#include "stretch_reference.h"

#include <algorithm>
#include <cstddef>

namespace gdi_test {

namespace {

// Along one axis, `to` destination pixels span `from` source pixels. With
// lengths counted in 1/to of a source pixel, destination pixel d spans
// [d * from, (d + 1) * from) and source pixel s spans [s * to, (s + 1) * to).
std::int64_t Overlap(std::int64_t d, std::int64_t s, std::int64_t from, std::int64_t to) {
  const std::int64_t low = std::max(d * from, s * to);
  const std::int64_t high = std::min((d + 1) * from, (s + 1) * to);
  return std::max<std::int64_t>(0, high - low);
}

// The source pixels that destination pixel d overlaps, with the overlaps.
struct Span {
  std::int64_t first = 0;
  std::vector<std::int64_t> weights;
};

Span SpanOf(std::int64_t d, std::int64_t from, std::int64_t to) {
  Span span;
  span.first = d * from / to;
  const std::int64_t end = ((d + 1) * from + to - 1) / to;  // one past the last
  for (std::int64_t s = span.first; s < end; ++s) span.weights.push_back(Overlap(d, s, from, to));
  return span;
}

// The source pixel whose span holds the centre (d + 1/2) * from / to; a
// centre exactly on a border belongs to the pixel before it.
int CentreIndex(std::int64_t d, std::int64_t from, std::int64_t to) {
  const std::int64_t doubled_centre = (2 * d + 1) * from;  // in 1/(2 to)
  const std::int64_t ceiling = (doubled_centre + 2 * to - 1) / (2 * to);
  return static_cast<int>(ceiling - 1);
}

}  // namespace

std::vector<std::uint32_t> ReferenceNearest(const plat::Surface& source, const plat::Box& source_box, int width,
                                            int height, const plat::Box& part) {
  std::vector<std::uint32_t> pixels;
  for (int y = part.top; y < part.bottom; ++y) {
    const int sy = source_box.top + CentreIndex(y, source_box.Height(), height);
    for (int x = part.left; x < part.right; ++x) {
      const int sx = source_box.left + CentreIndex(x, source_box.Width(), width);
      pixels.push_back(source.Row(sy)[sx]);
    }
  }
  return pixels;
}

std::vector<std::uint32_t> ReferenceAreaAverage(const plat::Surface& source, const plat::Box& source_box, int width,
                                                int height, const plat::Box& part) {
  const std::int64_t from_x = source_box.Width();
  const std::int64_t from_y = source_box.Height();
  const auto total = static_cast<std::uint64_t>(from_x * from_y);
  std::vector<Span> across;
  for (int x = part.left; x < part.right; ++x) across.push_back(SpanOf(x, from_x, width));
  std::vector<std::uint32_t> pixels;
  for (int y = part.top; y < part.bottom; ++y) {
    const Span down = SpanOf(y, from_y, height);
    for (const Span& span_x : across) {
      std::uint64_t sum[4] = {0, 0, 0, 0};
      for (std::size_t j = 0; j < down.weights.size(); ++j) {
        const int sy = source_box.top + static_cast<int>(down.first) + static_cast<int>(j);
        const std::uint32_t* row = source.Row(sy) + source_box.left + span_x.first;
        for (std::size_t i = 0; i < span_x.weights.size(); ++i) {
          const auto w = static_cast<std::uint64_t>(down.weights[j] * span_x.weights[i]);
          for (int c = 0; c < 4; ++c) sum[c] += w * ((row[i] >> (8 * c)) & 0xff);
        }
      }
      std::uint32_t pixel = 0;
      for (int c = 0; c < 4; ++c) {
        // sum / total rounded half up.
        const std::uint64_t value = (2 * sum[c] + total) / (2 * total);
        pixel |= static_cast<std::uint32_t>(value) << (8 * c);
      }
      pixels.push_back(pixel);
    }
  }
  return pixels;
}

}  // namespace gdi_test
