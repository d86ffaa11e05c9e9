/*
 * Turns two handles and two logical rectangles into surfaces, surface boxes and a visible region,
 * and copies rows of 32-bit pixels between surfaces. PrepareTransfer comes first, and its other
 * results are ready for drawing only after kDraw. The caller then cuts the region to what it can
 * read, asks SharesPixels whether a direct copy would disturb its own source, and calls
 * CopyPixels, which does no clipping itself.
 */
#include "gdi/block_transfer.h"

#include <cstring>

#include "win32/kernel.h"

namespace plat {

TransferCheck PrepareTransfer(HDC dest, const Box& dest_rect, HDC source, const Box& source_rect,
                              BlockTransfer* transfer) {
  DeviceContext* dest_dc = FindDC(dest);
  DeviceContext* source_dc = FindDC(source);
  if (dest_dc == nullptr || source_dc == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return TransferCheck::kFail;
  }
  // Zero sizes pass this test and end as kNothingToDo below; only negative ones are errors.
  if (dest_rect.Width() < 0 || dest_rect.Height() < 0 || source_rect.Width() < 0 || source_rect.Height() < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return TransferCheck::kFail;
  }
  transfer->dest = dest_dc;
  transfer->dest_surface = dest_dc->Target();
  transfer->source_surface = source_dc->Target();
  // A source without pixels is an error, whereas a destination without them just leaves nothing to
  // draw.
  if (transfer->source_surface == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return TransferCheck::kFail;
  }
  transfer->dest_box = dest_dc->LogicalToSurface(dest_rect);
  transfer->source_box = source_dc->LogicalToSurface(source_rect);
  if (transfer->dest_surface == nullptr || transfer->dest_box.IsEmpty() || transfer->source_box.IsEmpty()) {
    return TransferCheck::kNothingToDo;
  }
  // This is a copy, so narrowing it leaves the clip cached in the context intact.
  transfer->visible = dest_dc->SurfaceClip();
  transfer->visible.Intersect(transfer->dest_box);
  return transfer->visible.IsEmpty() ? TransferCheck::kNothingToDo : TransferCheck::kDraw;
}

bool SharesPixels(const Surface& a, const Box& a_box, const Surface& b, const Box& b_box) {
  return a.bits == b.bits && !a_box.Intersect(b_box).IsEmpty();
}

void CopyPixels(const Surface& from, const Box& box, const Surface& to, int dx, int dy) {
  const std::size_t bytes = static_cast<std::size_t>(box.Width()) * sizeof(std::uint32_t);
  // memmove and the row order keep a copy within one surface right.
  auto copy_row = [&](int y) { std::memmove(to.Row(y + dy) + box.left + dx, from.Row(y) + box.left, bytes); };
  // Moving down by 1 from the top would write row 0 over row 1 before row 1 was read, so the last
  // row goes first. When dy is 0, the overlap lies within a row and memmove deals with it.
  if (dy > 0) {
    for (int y = box.bottom - 1; y >= box.top; --y) copy_row(y);
  } else {
    for (int y = box.top; y < box.bottom; ++y) copy_row(y);
  }
}

}  // namespace plat
