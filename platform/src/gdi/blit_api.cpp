// BitBlt and StretchBlt: copies of all four bytes of each pixel.
#include <cstdint>
#include <memory>

#include "gdi/bitmap.h"
#include "gdi/block_transfer.h"
#include "gdi/stretch.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

using plat::BlockTransfer;
using plat::Box;
using plat::TransferCheck;

namespace {

// The 64-bit sums cannot overflow, and MakeBox then clamps each edge to the coordinate limit. With
// x = 2147483647 and width = 10, both edges clamp to 2^27 and the box comes out empty.
Box RectAt(int x, int y, int width, int height) {
  return plat::MakeBox(x, y, std::int64_t{x} + width, std::int64_t{y} + height);
}

// Runs before any handle is looked up, so an unsupported rop is reported as such even when a
// handle is bad too.
bool CheckRop(DWORD rop) {
  if (rop == SRCCOPY) return true;
  SetLastError(ERROR_INVALID_PARAMETER);
  return false;
}

// Copies into the visible part of the destination: destination pixel
// (x, y) gets pixel (x - dx, y - dy) of `pixels`.
void CopyIntoVisible(BlockTransfer& transfer, const plat::Surface& pixels, int dx, int dy) {
  // Each clip box moves back by (-dx, -dy) to find its pixels, and CopyPixels adds (dx, dy) again.
  // With dx = 10, the visible columns 12 to 20 read columns 2 to 10 of `pixels`.
  for (const pixman_box32_t& raw : transfer.visible.Boxes()) {
    const Box box{raw.x1, raw.y1, raw.x2, raw.y2};
    plat::CopyPixels(pixels, box.Offset(-dx, -dy), *transfer.dest_surface, dx, dy);
  }
  // One bounding box for the whole copy, which can take in pixels between the clip boxes that were
  // not written.
  transfer.dest->AddDamage(transfer.visible.Extents());
}

}  // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int source_x, int source_y, DWORD rop) {
  if (!CheckRop(rop)) return FALSE;
  BlockTransfer transfer;
  switch (plat::PrepareTransfer(dest, RectAt(x, y, width, height), source, RectAt(source_x, source_y, width, height),
                                &transfer)) {
    case TransferCheck::kFail: return FALSE;
    case TransferCheck::kNothingToDo: return TRUE;
    case TransferCheck::kDraw: break;
  }
  const plat::Surface& from = *transfer.source_surface;
  // Only source pixels inside the source surface are copied; the rest of
  // the destination stays as it was.
  const Box readable = transfer.source_box.Intersect({0, 0, from.width, from.height});
  // The distance is taken between surface boxes, so the origins of both contexts are already in
  // it.
  const int dx = transfer.dest_box.left - transfer.source_box.left;
  const int dy = transfer.dest_box.top - transfer.source_box.top;
  // With a source box of columns 0 to 50, a surface 30 wide and dx = 100, `readable` ends at 30,
  // so columns 130 to 150 of the destination drop out here.
  transfer.visible.Intersect(readable.Offset(dx, dy));
  if (transfer.visible.IsEmpty()) return TRUE;
  const Box needed = transfer.visible.Extents().Offset(-dx, -dy);
  // The test covers the full extents, not single boxes: CopyPixels orders rows within one box
  // only, so with several clip boxes an earlier copy could overwrite pixels that a later one still
  // has to read.
  if (!plat::SharesPixels(from, needed, *transfer.dest_surface, transfer.visible.Extents())) {
    CopyIntoVisible(transfer, from, dx, dy);
    return TRUE;
  }
  // Source and destination overlap in one surface: copy the source first.
  std::unique_ptr<plat::Bitmap> copy = plat::Bitmap::Create(needed.Width(), needed.Height(), false, false);
  if (!copy) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  // The copy holds just `needed`, with its corner at (0, 0), which the second offset has to make
  // up for. With needed.left = 5 and dx = 3, source column 5 goes to column 0 of the copy and from
  // there to destination column 8.
  plat::CopyPixels(from, needed, copy->surface(), -needed.left, -needed.top);
  CopyIntoVisible(transfer, copy->surface(), needed.left + dx, needed.top + dy);
  return TRUE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                int source_width, int source_height, DWORD rop) {
  if (!CheckRop(rop)) return FALSE;
  // Equal sizes need no scaling and also take BitBlt's rule for the edges: source pixels outside
  // the surface are skipped there, while a real stretch fails below.
  if (width == source_width && height == source_height) {
    return BitBlt(dest, x, y, width, height, source, source_x, source_y, rop);
  }
  BlockTransfer transfer;
  switch (plat::PrepareTransfer(dest, RectAt(x, y, width, height), source,
                                RectAt(source_x, source_y, source_width, source_height), &transfer)) {
    case TransferCheck::kFail: return FALSE;
    case TransferCheck::kNothingToDo: return TRUE;
    case TransferCheck::kDraw: break;
  }
  const plat::Surface& from = *transfer.source_surface;
  // The source box is not empty here, so it equals its intersection with the surface exactly when
  // it lies wholly inside.
  if (transfer.source_box.Intersect({0, 0, from.width, from.height}) != transfer.source_box) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Only the visible extents are stretched. They are passed relative to the corner of dest_box,
  // next to its full size, so the scale stays that of the whole rectangle however much is clipped.
  const Box area = transfer.visible.Extents();
  const plat::Stretcher stretch =
      transfer.dest->state().stretch_mode == HALFTONE ? plat::StretchAreaAverage : plat::StretchNearest;
  std::unique_ptr<plat::Bitmap> stretched =
      stretch(from, transfer.source_box, transfer.dest_box.Width(), transfer.dest_box.Height(),
              area.Offset(-transfer.dest_box.left, -transfer.dest_box.top));
  if (!stretched) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  // Pixel (0, 0) of the stretched bitmap belongs at the corner of `area`, not of dest_box.
  CopyIntoVisible(transfer, stretched->surface(), area.left, area.top);
  return TRUE;
}
