// CUIImage: a 32-bit device-independent bitmap stored bottom-up, with a
// memory device context handed out on demand. The window manager paints
// through one as its off-screen image; controls keep one as a snapshot.
//
// Device contexts come from a cache of four shared by every image of the
// process, so images that are drawn now and then do not each hold a context.
// The bitmap and the context belong to the UI thread; only the cache is
// exchanged atomically.
#pragma once

#include "win32/gdi.h"
#include "win32/types.h"

namespace SkinUI {

class CUIImage {
 public:
  CUIImage() = default;
  // Gives a held context back to the cache and deletes the bitmap.
  ~CUIImage();
  CUIImage(const CUIImage&) = delete;
  CUIImage& operator=(const CUIImage&) = delete;

  // Makes the bitmap, replacing the one held. Only 32 bits per pixel are
  // supported; other depths and empty sizes fail and leave no bitmap. While
  // a context is acquired the new bitmap is selected into it.
  bool Create(int width, int height, int bits_per_pixel);
  // Deletes the bitmap (first taking it out of an acquired context) and
  // zeroes the recorded size and pitch.
  void Destroy();

  bool HasBitmap() const { return bitmap_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int BitsPerPixel() const { return bits_per_pixel_; }
  // Bytes from one stored row to the next.
  int Pitch() const { return pitch_; }
  HBITMAP Bitmap() const { return bitmap_; }
  // The pixels, bottom row first; null without a bitmap.
  void* Bits() const { return bits_; }

  // Counted: the first call takes a memory context and selects the bitmap
  // (when there is one) into it; later calls answer the same context. Null
  // only when no context can be made.
  HDC AcquireDC();
  // The release matching the last acquire selects the previous bitmap back
  // and returns the context to the cache (deleting it when the cache is
  // full). Without an acquired context, nothing happens.
  void ReleaseDC();
  bool IsAcquired() const { return dc_uses_ > 0; }

 private:
  friend struct CUIImageTesting;
  // The number of contexts waiting in the process-wide cache (0 to 4).
  static int CachedDCCount();
  // Deletes the contexts waiting in the cache.
  static void EmptyDCCache();

  void SelectBitmapIntoDC();
  void DeselectBitmap();

  HBITMAP bitmap_ = nullptr;
  void* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int bits_per_pixel_ = 0;
  int pitch_ = 0;
  HDC dc_ = nullptr;
  HGDIOBJ previous_bitmap_ = nullptr;  // what the context held before ours
  int dc_uses_ = 0;
};

}  // namespace SkinUI
