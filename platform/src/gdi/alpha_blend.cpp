// AlphaBlend: source-over compositing on pixman.
#include <pixman.h>

#include <cstdint>
#include <memory>

#include "gdi/bitmap.h"
#include "gdi/block_transfer.h"
#include "gdi/stretch.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

using plat::Box;
using plat::Surface;

namespace {

// Holds one pixman reference and drops it on scope exit, so the early returns in AlphaBlend
// release what was already made. Null is allowed and stands for a failed creation or for no mask;
// copying is barred because two owners would unref the same image twice.
struct PixmanImage {
  pixman_image_t* image = nullptr;
  explicit PixmanImage(pixman_image_t* made) : image(made) {}
  ~PixmanImage() {
    if (image != nullptr) pixman_image_unref(image);
  }
  PixmanImage(const PixmanImage&) = delete;
  PixmanImage& operator=(const PixmanImage&) = delete;
};

// `box` of `surface` as a pixman image; bottom-up surfaces run with a
// negative stride from their top row.
pixman_image_t* ImageOf(const Surface& surface, const Box& box, pixman_format_code_t format) {
  // The box's top left pixel becomes (0, 0) of the image. RowStep counts pixels and pixman wants
  // bytes, hence the 4: a step of -100 becomes -400. The image borrows the pixels, so the
  // surface's memory must outlive it.
  return pixman_image_create_bits(format, box.Width(), box.Height(), surface.Row(box.top) + box.left,
                                  static_cast<int>(surface.RowStep() * 4));
}

}  // namespace

BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                int source_width, int source_height, BLENDFUNCTION blend) {
  if (blend.BlendOp != AC_SRC_OVER || blend.BlendFlags != 0 ||
      (blend.AlphaFormat != 0 && blend.AlphaFormat != AC_SRC_ALPHA)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  plat::BlockTransfer transfer;
  const Box dest_rect = plat::MakeBox(x, y, std::int64_t{x} + width, std::int64_t{y} + height);
  const Box source_rect =
      plat::MakeBox(source_x, source_y, std::int64_t{source_x} + source_width, std::int64_t{source_y} + source_height);
  switch (plat::PrepareTransfer(dest, dest_rect, source, source_rect, &transfer)) {
    case plat::TransferCheck::kFail: return FALSE;
    case plat::TransferCheck::kNothingToDo: return TRUE;
    case plat::TransferCheck::kDraw: break;
  }
  const Surface& from = *transfer.source_surface;
  // Intersecting leaves the box unchanged only if it lies wholly inside the source surface; one
  // starting at column -1 fails here, before its pixels are read.
  if (transfer.source_box.Intersect({0, 0, from.width, from.height}) != transfer.source_box) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // A fully transparent blend changes no pixel, but it returns only after the checks above, so bad
  // arguments still fail.
  if (blend.SourceConstantAlpha == 0) return TRUE;

  // The source as it lands on the visible area: read in place when it is
  // neither scaled nor overlapping the destination, else gathered first.
  const Box area = transfer.visible.Extents();
  // The visible area relative to the destination box: with the box at 10 and the area at 15, part
  // starts at 5, and a source box at 100 puts source_part at 105. That shift matches source pixels
  // only when nothing is scaled.
  const Box part = area.Offset(-transfer.dest_box.left, -transfer.dest_box.top);
  const bool scaled = transfer.dest_box.Width() != transfer.source_box.Width() ||
                      transfer.dest_box.Height() != transfer.source_box.Height();
  const Box source_part = part.Offset(transfer.source_box.left, transfer.source_box.top);
  std::unique_ptr<plat::Bitmap> gathered;
  if (scaled || plat::SharesPixels(from, source_part, *transfer.dest_surface, area)) {
    gathered = plat::StretchNearest(from, transfer.source_box, transfer.dest_box.Width(), transfer.dest_box.Height(),
                                    part);
    if (!gathered) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return FALSE;
    }
  }
  // With x8r8g8b8 pixman takes the source as opaque and ignores its top byte.
  const pixman_format_code_t format = blend.AlphaFormat == AC_SRC_ALPHA ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8;
  PixmanImage source_image(gathered ? ImageOf(gathered->surface(), {0, 0, area.Width(), area.Height()}, format)
                                    : ImageOf(from, source_part, format));
  const Surface& to = *transfer.dest_surface;
  PixmanImage dest_image(ImageOf(to, {0, 0, to.width, to.height}, PIXMAN_a8r8g8b8));
  // Widens 8 bits to pixman's 16 exactly: 255 * 257 = 65535, and 128 becomes 32896.
  const auto alpha = static_cast<std::uint16_t>(blend.SourceConstantAlpha * 257);
  const pixman_color_t constant{0, 0, 0, alpha};
  PixmanImage mask(blend.SourceConstantAlpha == 255 ? nullptr : pixman_image_create_solid_fill(&constant));
  if (source_image.image == nullptr || dest_image.image == nullptr ||
      (blend.SourceConstantAlpha != 255 && mask.image == nullptr)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  // The area is only the bounding box of the visible region, so the clip keeps hidden parts inside
  // it untouched. The destination image spans the whole surface, so both use surface coordinates.
  pixman_image_set_clip_region32(dest_image.image, transfer.visible.Raw());
  pixman_image_composite32(PIXMAN_OP_OVER, source_image.image, mask.image, dest_image.image, 0, 0, 0, 0, area.left,
                           area.top, area.Width(), area.Height());
  transfer.dest->AddDamage(area);
  return TRUE;
}
