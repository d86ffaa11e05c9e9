// Decoding skin image files (PNG, JPEG, BMP, GIF) with stb_image into the
// premultiplied 32-bit pixels that SkinImage bitmaps hold. No GDI here: the
// loaders in CSkinRenderer make the bitmaps; this part is pure so that it can
// be fuzzed and measured alone.
//
// Image bytes come from the skin and may be anything, so every decode first
// reads the dimensions from the file's header and refuses an image whose
// pixels would need more than a fixed budget, before stb allocates anything;
// and files that would reach known faults of the stb_image we link are
// refused before stb sees them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "win32/types.h"

namespace SkinUI {

// The pixel memory one decode may need: 16384 x 16384 pixels of 4 bytes for
// a still image. An animation's frames and stb's working canvases share it.
inline constexpr std::size_t kMaxDecodedImageBytes = std::size_t{1} << 30;

// Memory that stb_image allocated, given back to stb.
struct StbMemoryDeleter {
  void operator()(void* memory) const;
};
template <class T>
using StbBuffer = std::unique_ptr<T[], StbMemoryDeleter>;

// One decoded still image: width * height pixels, R G B A bytes each, top
// row first.
struct DecodedImage {
  StbBuffer<BYTE> rgba;
  int width = 0;
  int height = 0;
};

// All frames of an animated GIF, each a whole canvas of width * height RGBA
// pixels, one after another in file order.
struct DecodedAnimation {
  StbBuffer<BYTE> rgba;
  StbBuffer<int> delays;  // milliseconds as stb reads them (0 when unset)
  int width = 0;
  int height = 0;
  int frame_count = 0;

  const BYTE* FrameAt(int index) const {
    return rgba.get() + static_cast<std::size_t>(index) * static_cast<std::size_t>(width) * height * 4;
  }
};

// Decodes a PNG, JPEG, BMP or GIF (its first frame). False for any other
// bytes, for files that the checks before stb refuse (ImageLoaderJpeg.h,
// ImageLoaderChecks.h), for data stb cannot decode, and for images over
// `max_bytes`.
bool DecodeImageFile(const BYTE* bytes, std::size_t size, std::size_t max_bytes, DecodedImage* image);

// Decodes every frame of a GIF. False for bytes that are not a GIF, for a
// first frame that cannot be decoded, and for animations whose frames (at
// the canvas size, plus stb's working canvases) would exceed `max_bytes`.
// A corrupt later frame ends the animation before it. The bytes may be
// changed in place: a frame disposal that the decoder cannot carry out
// safely ("restore to previous") is rewritten to "restore to background".
bool DecodeGifAnimation(BYTE* bytes, std::size_t size, std::size_t max_bytes, DecodedAnimation* animation);

// Whether `frames` canvases of width x height 4-byte pixels, plus
// `extra_bytes_per_pixel` of working memory per canvas pixel, stay within
// `max_bytes`. False for sizes that are not positive.
bool FitsImageBudget(int width, int height, int frames, int extra_bytes_per_pixel, std::size_t max_bytes);

// Converts `count` RGBA pixels to premultiplied 0xAARRGGBB values (B G R A
// in memory): colour channels of pixels that are not opaque are multiplied
// by alpha / 255, rounding down; then a pixel whose value equals `mask`
// becomes 0. Answers whether any pixel is not opaque or was masked.
bool PremultiplyPixels(const BYTE* rgba, std::size_t count, DWORD mask, std::uint32_t* out);

// The delay a frame is shown for: stb's milliseconds, with 0 (no delay in
// the file) meaning 100.
int FrameDelayMilliseconds(int stb_delay);

}  // namespace SkinUI
