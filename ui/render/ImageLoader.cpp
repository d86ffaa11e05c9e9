// Still images: format check, the size budget, stb_image decoding and the
// conversion to premultiplied pixels.
#include "ui/render/ImageLoader.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstring>

#include "ui/render/ImageLoaderChecks.h"
#include "ui/render/ImageLoaderGif.h"
#include "ui/render/ImageLoaderJpeg.h"

namespace SkinUI {

namespace {

enum class ImageFormat { kUnknown, kPng, kJpeg, kBmp, kGif };

// Only the formats skins use reach stb; its other decoders (PSD, PIC, HDR,
// PNM, TGA) are rarely exercised and would only widen what untrusted bytes
// can reach.
ImageFormat SniffFormat(const BYTE* bytes, std::size_t size) {
  static constexpr BYTE kPngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (size >= sizeof kPngSignature && std::memcmp(bytes, kPngSignature, sizeof kPngSignature) == 0) {
    return ImageFormat::kPng;
  }
  if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return ImageFormat::kJpeg;
  if (size >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return ImageFormat::kBmp;
  if (IsGifSignature(bytes, size)) return ImageFormat::kGif;
  return ImageFormat::kUnknown;
}

}  // namespace

void StbMemoryDeleter::operator()(void* memory) const { stbi_image_free(memory); }

bool DecodeImageFile(const BYTE* bytes, std::size_t size, std::size_t max_bytes, DecodedImage* image) {
  *image = DecodedImage();
  // stb takes the length as an int, so a larger size is refused before the cast below could change
  // it.
  if (bytes == nullptr || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return false;
  const ImageFormat format = SniffFormat(bytes, size);
  if (format == ImageFormat::kUnknown) return false;
  if (format == ImageFormat::kJpeg && !JpegIsSafeToDecode(bytes, size)) return false;
  // Declared out here because bytes may point into it until stb has finished decoding.
  std::vector<BYTE> repaired_png;
  if (format == ImageFormat::kPng) {
    // Must come before the repair, whose walk and copy trust the chunk lengths.
    if (!PngChunksFit(bytes, size)) return false;
    repaired_png = PngWithoutEmptyDataChunks(bytes, size);
    if (!repaired_png.empty()) {
      bytes = repaired_png.data();
      size = repaired_png.size();
    }
  }

  const int length = static_cast<int>(size);
  int width = 0;
  int height = 0;
  int channels = 0;
  // Reads only the header, so the size checks below run before any pixel memory is allocated.
  if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) return false;
  // A GIF's first frame is drawn on canvases of stb's own as large again.
  const int extra_canvases = format == ImageFormat::kGif ? kGifWorkingBytesPerPixel : 0;
  if (!FitsImageBudget(width, height, 1, extra_canvases, max_bytes)) return false;
  if (format == ImageFormat::kBmp && !BmpRowsFit(bytes, size, width, height)) return false;
  if (format == ImageFormat::kJpeg && !JpegLengthFits(size, width, height)) return false;

  // The 4 makes stb deliver RGBA whatever the file stores; channels receives the file's own count.
  StbBuffer<BYTE> rgba(stbi_load_from_memory(bytes, length, &width, &height, &channels, 4));
  // The load writes width and height again, and those values describe the buffer, so the budget is
  // checked once more.
  if (!rgba || !FitsImageBudget(width, height, 1, extra_canvases, max_bytes)) return false;
  // The caller's image is filled only here: after any failure it stays as empty as the reset at
  // the top left it.
  image->rgba = std::move(rgba);
  image->width = width;
  image->height = height;
  return true;
}

bool FitsImageBudget(int width, int height, int frames, int extra_bytes_per_pixel, std::size_t max_bytes) {
  if (width <= 0 || height <= 0 || frames <= 0 || extra_bytes_per_pixel < 0) return false;
  // Widened before multiplying, since two int sizes can exceed 32 bits.
  const unsigned long long pixels = static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height);
  const unsigned long long bytes_per_pixel =
      4ull * static_cast<unsigned long long>(frames) + static_cast<unsigned long long>(extra_bytes_per_pixel);
  // Both factors below 2^32: the product cannot wrap.
  if (pixels >= (1ull << 32) || bytes_per_pixel >= (1ull << 32)) return false;
  // The limit itself is allowed: 16384 x 16384 pixels at 4 bytes are exactly 2^30, which fits a
  // budget of 2^30.
  return pixels * bytes_per_pixel <= max_bytes;
}

bool PremultiplyPixels(const BYTE* rgba, std::size_t count, DWORD mask, std::uint32_t* out) {
  bool has_alpha = false;
  for (std::size_t i = 0; i < count; ++i, rgba += 4) {
    std::uint32_t red = rgba[0];
    std::uint32_t green = rgba[1];
    std::uint32_t blue = rgba[2];
    const std::uint32_t alpha = rgba[3];
    if (alpha != 255) {
      // Example: red 200 at alpha 128 gives 25600 / 255, rounded down to 100. No channel can end
      // up above its alpha.
      red = red * alpha / 255;
      green = green * alpha / 255;
      blue = blue * alpha / 255;
      has_alpha = true;
    }
    std::uint32_t pixel = alpha << 24 | red << 16 | green << 8 | blue;
    // The comparison comes after premultiplying, so the mask must be given in that form:
    // 0xFFFF00FF matches opaque magenta but not a translucent one. A mask of 0 has no effect, as
    // it matches only pixels that are fully transparent and 0 already.
    if (pixel == mask) {
      pixel = 0;
      has_alpha = true;
    }
    out[i] = pixel;
  }
  return has_alpha;
}

int FrameDelayMilliseconds(int stb_delay) { return stb_delay == 0 ? 100 : stb_delay; }

}  // namespace SkinUI
