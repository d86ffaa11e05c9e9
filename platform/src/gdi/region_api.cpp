// PixelRegion objects: creation, combination and queries.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "gdi/drawing_objects.h"
#include "gdi/handle_table.h"
#include "gdi/rounded_rect.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

using plat::Box;
using plat::PixelRegion;
using plat::RegionObject;

namespace {

// Every creating function ends here, so a full table is reported the same way for each of them.
HRGN AddRegion(PixelRegion region) {
  void* handle = plat::GdiHandleTable::Instance().Add(std::make_unique<RegionObject>(std::move(region)));
  if (handle == nullptr) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return static_cast<HRGN>(handle);
}

// The platform orders the corners of a region's rectangle.
Box OrderedBox(int left, int top, int right, int bottom) {
  // Corners (10, 0) and (2, 5) give left 2, top 0, right 10, bottom 5. Values past the coordinate
  // limits are clamped.
  return plat::MakeBox(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
}

// A live handle of another kind, such as a brush, also counts as invalid here, because the lookup
// compares kinds.
RegionObject* FindOrFail(HRGN region) {
  RegionObject* found = plat::FindGdi<RegionObject>(region);
  if (found == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return found;
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return AddRegion(PixelRegion(OrderedBox(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  if (rect == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipse_width, int ellipse_height) {
  Box box = OrderedBox(left, top, right, bottom);
  // Like the platform's elliptic regions, the shape stops one pixel short
  // of the right and bottom edges.
  box.right -= 1;
  // For 0, 0, 10, 10 the shape covers columns and rows 0 to 8. A rectangle one pixel wide or high
  // becomes empty here and yields an empty region, not a failure.
  box.bottom -= 1;
  return AddRegion(plat::RoundedRectRegion(box, ellipse_width, ellipse_height));
}

HRGN ExtCreateRegion(const XFORM* transform, DWORD size, const RGNDATA* data) {
  // Only plain rectangle lists are taken, without a transform. The size is tested before the
  // header is read, so a short block is never read past its end.
  if (transform != nullptr || data == nullptr || size < sizeof(RGNDATAHEADER) ||
      data->rdh.dwSize != sizeof(RGNDATAHEADER) || data->rdh.iType != RDH_RECTANGLES) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const std::size_t count = data->rdh.nCount;
  // Dividing the space left avoids multiplying a caller's count, which could overflow. The
  // subtraction cannot wrap because the size was checked above. With 40 bytes after the header,
  // two 16-byte rectangles fit and a count of 3 is refused.
  if (count > (size - sizeof(RGNDATAHEADER)) / sizeof(RECT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::vector<Box> boxes;
  boxes.reserve(count);
  const char* bytes = data->Buffer;
  for (std::size_t i = 0; i < count; ++i) {
    RECT rect;
    // Copied bytewise, as the buffer is a char array and promises no alignment for a RECT.
    std::memcpy(&rect, bytes + i * sizeof(RECT), sizeof(RECT));
    // Corners are not put in order here, unlike in CreateRectRgn, so an inverted rectangle adds
    // nothing to the union.
    boxes.push_back(plat::MakeBox(rect.left, rect.top, rect.right, rect.bottom));
  }
  return AddRegion(PixelRegion::FromBoxes(boxes));
}

int CombineRgn(HRGN dest, HRGN source1, HRGN source2, int mode) {
  RegionObject* target = FindOrFail(dest);
  RegionObject* first = FindOrFail(source1);
  if (target == nullptr || first == nullptr) return ERROR;
  // A copy never looks at the second source, so that handle may be null.
  if (mode == RGN_COPY) {
    target->region() = first->region();
    return target->region().Complexity();
  }
  RegionObject* second = FindOrFail(source2);
  if (second == nullptr) return ERROR;
  // Worked out in a copy, so the destination may also be one of the sources, and an unknown mode
  // leaves it unchanged.
  PixelRegion result = first->region();
  switch (mode) {
    case RGN_AND: result.Intersect(second->region()); break;
    case RGN_OR: result.Unite(second->region()); break;
    case RGN_XOR: result.Xor(second->region()); break;
    case RGN_DIFF: result.Subtract(second->region()); break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return ERROR;
  }
  target->region() = std::move(result);
  return target->region().Complexity();
}

int GetRgnBox(HRGN region, LPRECT box) {
  RegionObject* found = FindOrFail(region);
  if (found == nullptr || box == nullptr) return ERROR;
  // An empty region gives an all-zero box.
  const Box extents = found->region().Extents();
  *box = {extents.left, extents.top, extents.right, extents.bottom};
  return found->region().Complexity();
}

BOOL PtInRegion(HRGN region, int x, int y) {
  RegionObject* found = FindOrFail(region);
  return found != nullptr && found->region().Contains(x, y);
}

int OffsetRgn(HRGN region, int x, int y) {
  RegionObject* found = FindOrFail(region);
  if (found == nullptr) return ERROR;
  // A move past the coordinate limits is refused whole, so the region stays where it was.
  if (!found->region().Translate(x, y)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return ERROR;
  }
  return found->region().Complexity();
}

// Meant to be called twice: first with null data to learn the size, then with a buffer of at least
// that size. Three boxes need the header plus 48 bytes. The layout is the one ExtCreateRegion
// reads, so a region can be written out and rebuilt.
DWORD GetRegionData(HRGN region, DWORD size, RGNDATA* data) {
  RegionObject* found = FindOrFail(region);
  if (found == nullptr) return 0;
  const std::span<const pixman_box32_t> boxes = found->region().Boxes();
  const std::size_t needed = sizeof(RGNDATAHEADER) + boxes.size() * sizeof(RECT);
  if (data == nullptr) return static_cast<DWORD>(needed);
  if (size < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const Box extents = found->region().Extents();
  data->rdh.dwSize = sizeof(RGNDATAHEADER);
  data->rdh.iType = RDH_RECTANGLES;
  data->rdh.nCount = static_cast<DWORD>(boxes.size());
  data->rdh.nRgnSize = static_cast<DWORD>(boxes.size() * sizeof(RECT));
  data->rdh.rcBound = {extents.left, extents.top, extents.right, extents.bottom};
  char* bytes = data->Buffer;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const RECT rect{boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2};
    std::memcpy(bytes + i * sizeof(RECT), &rect, sizeof(RECT));
  }
  // Success gives back the caller's size, which may be larger than the bytes written.
  return size;
}
