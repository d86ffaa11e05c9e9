#include "ui/core/UIImage.h"

#include <atomic>

namespace SkinUI {

namespace {

constexpr int kCachedDCSlots = 4;

// Memory contexts waiting for an image; a slot holds null when empty.
std::atomic<HDC> g_cached_dcs[kCachedDCSlots];

HDC TakeCachedDC() {
  for (std::atomic<HDC>& slot : g_cached_dcs) {
    // The exchange empties the slot in the same step, so two threads cannot take one context.
    if (HDC dc = slot.exchange(nullptr)) return dc;
  }
  return nullptr;
}

// False when every slot is taken.
bool ReturnCachedDC(HDC dc) {
  for (std::atomic<HDC>& slot : g_cached_dcs) {
    // Set anew for each slot, because a failed compare-exchange overwrites it with the slot's
    // content.
    HDC empty = nullptr;
    if (slot.compare_exchange_strong(empty, dc)) return true;
  }
  return false;
}

}  // namespace

CUIImage::~CUIImage() {
  if (dc_uses_ > 0) {
    // Drops outstanding acquires to one, so a single ReleaseDC gives the context back.
    dc_uses_ = 1;
    ReleaseDC();
  }
  Destroy();
}

bool CUIImage::Create(int width, int height, int bits_per_pixel) {
  Destroy();
  if (width <= 0 || height <= 0 || bits_per_pixel != 32) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return false;
  bitmap_ = bitmap;
  bits_ = bits;
  width_ = width;
  height_ = height;
  bits_per_pixel_ = bits_per_pixel;
  // Four bytes per pixel already meets the DIB's four-byte row alignment, so there is no padding:
  // width 10 gives 40.
  pitch_ = width * 4;
  if (dc_ != nullptr) SelectBitmapIntoDC();
  return true;
}

void CUIImage::Destroy() {
  if (bitmap_ == nullptr) return;
  // GDI does not delete a bitmap properly while it is selected into a context, so it is taken out
  // first.
  DeselectBitmap();
  DeleteObject(bitmap_);
  bitmap_ = nullptr;
  bits_ = nullptr;
  width_ = height_ = pitch_ = 0;
}

HDC CUIImage::AcquireDC() {
  if (dc_uses_ > 0) {
    ++dc_uses_;
    return dc_;
  }
  HDC dc = TakeCachedDC();
  if (dc == nullptr) dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return nullptr;
  dc_ = dc;
  dc_uses_ = 1;
  if (bitmap_ != nullptr) SelectBitmapIntoDC();
  return dc_;
}

void CUIImage::ReleaseDC() {
  if (dc_uses_ == 0) return;
  if (--dc_uses_ > 0) return;
  // Must precede the return, so that a cached context does not carry this image's bitmap to its
  // next user.
  DeselectBitmap();
  if (!ReturnCachedDC(dc_)) DeleteDC(dc_);
  dc_ = nullptr;
}

int CUIImage::CachedDCCount() {
  int count = 0;
  for (const std::atomic<HDC>& slot : g_cached_dcs) {
    if (slot.load() != nullptr) ++count;
  }
  return count;
}

void CUIImage::EmptyDCCache() {
  while (HDC dc = TakeCachedDC()) DeleteDC(dc);
}

void CUIImage::SelectBitmapIntoDC() {
  HGDIOBJ previous = SelectObject(dc_, bitmap_);
  // Only the first bitmap displaced is remembered, as that is the one the context must get back.
  if (previous_bitmap_ == nullptr) previous_bitmap_ = previous;
}

void CUIImage::DeselectBitmap() {
  if (dc_ == nullptr || previous_bitmap_ == nullptr) return;
  SelectObject(dc_, previous_bitmap_);
  previous_bitmap_ = nullptr;
}

}  // namespace SkinUI
