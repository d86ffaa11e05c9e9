/*
 * Holds a bitmap and its memory context together, so drawing through the context and direct pixel
 * writes reach the same memory. Creating again first frees what was held.
 */
#include "ui/render/PixelBuffer.h"

namespace SkinUI {

PixelBuffer::~PixelBuffer() { Release(); }

bool PixelBuffer::Create(HDC like, int width, int height) {
  Release();
  if (width <= 0 || height <= 0) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(like, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  dc_ = bitmap_ != nullptr ? CreateCompatibleDC(like) : nullptr;
  previous_ = dc_ != nullptr ? SelectObject(dc_, bitmap_) : nullptr;
  // Null here covers a failure of any of the three steps above, since each is skipped once an
  // earlier one gave null.
  if (previous_ == nullptr) {
    Release();
    return false;
  }
  pixels_ = static_cast<std::uint32_t*>(bits);
  width_ = width;
  height_ = height;
  return true;
}

void PixelBuffer::Release() {
  if (dc_ != nullptr) {
    // GDI does not delete a bitmap still selected into a context.
    if (previous_ != nullptr) SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  previous_ = nullptr;
  pixels_ = nullptr;
  width_ = height_ = 0;
}

}  // namespace SkinUI
