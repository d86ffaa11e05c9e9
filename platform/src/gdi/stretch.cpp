#include "gdi/stretch.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "gdi/area_average.h"
#include "gdi/stretch_axis.h"

namespace plat {

namespace {

// Source index under the centre of destination index d, ties going to the
// lower index: floor(((2d + 1) * from - 1) / (2 * to)).
int NearestIndex(std::int64_t d, std::int64_t from, std::int64_t to) {
  return static_cast<int>(((2 * d + 1) * from - 1) / (2 * to));
}

void GatherRow(const std::uint32_t* row, const int* columns, int count, std::uint32_t* target) {
  for (int i = 0; i < count; ++i) target[i] = row[columns[i]];
}

// Fills `out`, of the part's size, with the nearest source pixels.
void FillNearest(const Surface& source, const Box& source_box, int width, int height, const Box& part,
                 const Surface& out) {
  const int count = part.Width();
  const auto row_bytes = static_cast<std::size_t>(count) * sizeof(std::uint32_t);
  // Unscaled across, a row of the part is one run of its source row.
  const bool same_width = source_box.Width() == width;
  std::vector<int> columns(same_width ? 0 : count);
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    columns[i] = source_box.left + NearestIndex(part.left + i, source_box.Width(), width);
  }
  int previous = -1;
  for (int j = 0; j < part.Height(); ++j) {
    const int y = source_box.top + NearestIndex(part.top + j, source_box.Height(), height);
    std::uint32_t* target = out.Row(j);
    if (y == previous) {
      // Enlarged down the image, rows repeat: copy the one just made.
      std::memcpy(target, out.Row(j - 1), row_bytes);
    } else if (same_width) {
      std::memcpy(target, source.Row(y) + source_box.left + part.left, row_bytes);
    } else {
      GatherRow(source.Row(y), columns.data(), count, target);
    }
    previous = y;
  }
}

}  // namespace

std::unique_ptr<Bitmap> StretchNearest(const Surface& source, const Box& source_box, int width, int height,
                                       const Box& part) {
  std::unique_ptr<Bitmap> result = Bitmap::Create(part.Width(), part.Height(), false, false);
  if (!result) return nullptr;
  FillNearest(source, source_box, width, height, part, result->surface());
  return result;
}

std::unique_ptr<Bitmap> StretchAreaAverage(const Surface& source, const Box& source_box, int width, int height,
                                           const Box& part) {
  std::unique_ptr<Bitmap> result = Bitmap::Create(part.Width(), part.Height(), false, false);
  if (!result) return nullptr;
  const StretchAxis across = MakeStretchAxis(part.left, part.Width(), source_box.Width(), width);
  const StretchAxis down = MakeStretchAxis(part.top, part.Height(), source_box.Height(), height);
  if (across.taps == 1 && down.taps == 1) {
    // Every pixel lies inside one source pixel: its average is that pixel,
    // the one under its centre.
    FillNearest(source, source_box, width, height, part, result->surface());
  } else {
    AverageArea(source, source_box, across, down, result->surface());
  }
  return result;
}

}  // namespace plat
