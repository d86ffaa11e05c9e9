// CControlUI::BuildShapeRegion: the region of an image's visible pixels,
// for hit testing controls that are not rectangular.
#include <cstddef>
#include <cstring>
#include <vector>

#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"
#include "ui/render/SkinImage.h"
#include "win32/gdi.h"

namespace SkinUI {

namespace {

// Collects one-pixel-high rectangles and joins them into one region, a
// batch at a time, so that no single region record grows without bound.
class RegionBuilder {
 public:
  // At 16 bytes per RECT, a full batch is 32000 bytes plus the header.
  static constexpr std::size_t kBatchSize = 2000;

  RegionBuilder() { batch_.reserve(kBatchSize); }
  // Frees the region only if Finish has not handed it over.
  ~RegionBuilder() {
    if (result_ != nullptr) DeleteObject(result_);
  }
  // A copy would hold the same region handle and delete it a second time.
  RegionBuilder(const RegionBuilder&) = delete;
  RegionBuilder& operator=(const RegionBuilder&) = delete;

  void Add(const RECT& rect) {
    batch_.push_back(rect);
    if (batch_.size() == kBatchSize) Flush();
  }

  // The joined region, owned by the caller; null when a region could not be
  // made.
  HRGN Finish() {
    // The last batch is normally not full, so Add has not flushed it yet.
    Flush();
    if (failed_) return nullptr;
    HRGN result = result_;
    // Clearing the member passes ownership to the caller; otherwise the destructor would delete
    // the returned region.
    result_ = nullptr;
    return result;
  }

 private:
  void Flush() {
    if (failed_) return;
    // An empty last batch adds nothing; without any batch it is the empty
    // region of an image that has no visible pixel.
    if (batch_.empty() && result_ != nullptr) return;
    // One block holds the header and, directly behind it, the rectangles, which is the layout
    // ExtCreateRegion reads.
    std::vector<BYTE> record(sizeof(RGNDATAHEADER) + batch_.size() * sizeof(RECT));
    RGNDATA* data = reinterpret_cast<RGNDATA*>(record.data());
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(batch_.size());
    data->rdh.nRgnSize = static_cast<DWORD>(batch_.size() * sizeof(RECT));
    RECT bound{0, 0, 0, 0};
    for (std::size_t i = 0; i < batch_.size(); ++i) {
      const RECT& r = batch_[i];
      // The first rectangle sets the bounds. Starting from the zero rect would wrongly stretch
      // them to the origin.
      if (i == 0) {
        bound = r;
      } else {
        bound.left = r.left < bound.left ? r.left : bound.left;
        bound.top = r.top < bound.top ? r.top : bound.top;
        bound.right = r.right > bound.right ? r.right : bound.right;
        bound.bottom = r.bottom > bound.bottom ? r.bottom : bound.bottom;
      }
    }
    data->rdh.rcBound = bound;
    if (!batch_.empty()) {
      std::memcpy(record.data() + sizeof(RGNDATAHEADER), batch_.data(), batch_.size() * sizeof(RECT));
    }
    // The rectangles are already copied into the record, so the batch can be emptied whether or
    // not the call below succeeds.
    batch_.clear();
    HRGN region = ExtCreateRegion(nullptr, static_cast<DWORD>(record.size()), data);
    if (region == nullptr) {
      // Failure is final: later flushes do nothing and Finish returns null, so the caller does not
      // get a region with parts missing.
      failed_ = true;
      return;
    }
    if (result_ == nullptr) {
      result_ = region;
      return;
    }
    CombineRgn(result_, result_, region, RGN_OR);
    // CombineRgn has merged the shape into result_, so this region is no longer needed.
    DeleteObject(region);
  }

  std::vector<RECT> batch_;
  HRGN result_ = nullptr;
  bool failed_ = false;
};

}  // namespace

// Copies the image into a 32-bit bitmap, scans it row by row and collects the runs of pixels
// outside the key colour range. The caller owns the returned region; null means there was no
// manager, no usable image or a failed GDI call.
HRGN CControlUI::BuildShapeRegion(LPCWSTR name, DWORD key_color, int tolerance, int x_offset, int y_offset) const {
  if (manager_ == nullptr || name == nullptr) return nullptr;
  SkinImage* image = manager_->ImageFor(name, nullptr, 0);
  if (image == nullptr || image->bitmap == nullptr || image->width <= 0 || image->height <= 0) return nullptr;
  const int width = image->width;
  const int height = image->height;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  // With 32 bits a pixel is one DWORD and rows have no padding, which the row arithmetic below
  // relies on.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP copy = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (copy == nullptr || bits == nullptr) {
    if (copy != nullptr) DeleteObject(copy);
    return nullptr;
  }
  HDC source_dc = CreateCompatibleDC(nullptr);
  HDC copy_dc = CreateCompatibleDC(nullptr);
  if (source_dc != nullptr && copy_dc != nullptr) {
    HGDIOBJ old_source = SelectObject(source_dc, image->bitmap);
    HGDIOBJ old_copy = SelectObject(copy_dc, copy);
    BitBlt(copy_dc, 0, 0, width, height, source_dc, 0, 0, SRCCOPY);
    // The old bitmaps go back before the DCs are deleted, so neither bitmap is still selected when
    // it is used or deleted later.
    SelectObject(copy_dc, old_copy);
    SelectObject(source_dc, old_source);
  }
  if (copy_dc != nullptr) DeleteDC(copy_dc);
  if (source_dc != nullptr) DeleteDC(source_dc);

  // A pixel matches when each of its three low bytes lies between the key's byte and that byte
  // plus the tolerance, capped at 255. A key byte of 240 with tolerance 20 accepts 240 to 255. The
  // top byte is ignored.
  const auto in_key_range = [key_color, tolerance](DWORD pixel) {
    for (int shift = 0; shift <= 16; shift += 8) {
      const int value = static_cast<int>((pixel >> shift) & 0xFF);
      const int low = static_cast<int>((key_color >> shift) & 0xFF);
      const int high = low + tolerance > 255 ? 255 : low + tolerance;
      if (value < low || value > high) return false;
    }
    return true;
  };

  RegionBuilder builder;
  const DWORD* pixels = static_cast<const DWORD*>(bits);
  for (int y = 0; y < height; ++y) {
    const DWORD* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
    int x = 0;
    while (x < width) {
      while (x < width && in_key_range(row[x])) ++x;
      // In a row of six pixels where only 2, 3 and 4 are outside the range, the run starts at 2, x
      // stops at 5, and the rect covers columns 2 to 5 with the right edge exclusive.
      const int run_start = x;
      while (x < width && !in_key_range(row[x])) ++x;
      // A row that ends in key pixels leaves an empty run, which is not added.
      if (x > run_start) {
        builder.Add(CUIRect(run_start + x_offset, y + y_offset, x + x_offset, y + 1 + y_offset));
      }
    }
  }
  // The pixels live inside this bitmap, so it can go only after the scan; the builder holds its
  // own rectangles.
  DeleteObject(copy);
  return builder.Finish();
}

}  // namespace SkinUI
