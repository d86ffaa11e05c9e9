// Fuzz target for skin image decoding: the input is decoded as a still image
// and, from a copy, as an animated GIF, and the pixels are premultiplied.
// Results are checked against each other; a broken invariant aborts, so the
// fuzzer reports it.
//
// The pixel budget here is smaller than the loaders' so that inputs claiming
// huge sizes cost little; the refusal logic is the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ui/render/ImageLoader.h"
#include "ui/render/ImageLoaderGif.h"

namespace {

constexpr std::size_t kFuzzBudget = std::size_t{64} << 20;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "image_fuzzer: broken invariant: %s\n", what);
  std::abort();
}

// Premultiplied colour channels never exceed their pixel's alpha.
void CheckPremultiplied(const std::vector<std::uint32_t>& pixels, bool has_alpha, DWORD mask) {
  bool seen_alpha = false;
  for (std::uint32_t pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    Check(((pixel >> 16) & 0xFF) <= alpha && ((pixel >> 8) & 0xFF) <= alpha && (pixel & 0xFF) <= alpha,
          "a colour channel above its alpha");
    Check(pixel != mask || mask == 0, "a masked colour survived");
    if (alpha != 255) seen_alpha = true;
  }
  Check(!seen_alpha || has_alpha, "a transparent pixel without the alpha flag");
}

std::vector<std::uint32_t> Premultiply(const BYTE* rgba, std::size_t count, DWORD mask, bool* has_alpha) {
  std::vector<std::uint32_t> pixels(count);
  *has_alpha = SkinUI::PremultiplyPixels(rgba, count, mask, pixels.data());
  return pixels;
}

void FuzzStill(const std::uint8_t* data, std::size_t size) {
  SkinUI::DecodedImage image;
  if (!SkinUI::DecodeImageFile(data, size, kFuzzBudget, &image)) {
    Check(image.rgba == nullptr, "a failed decode left pixels");
    return;
  }
  Check(image.width > 0 && image.height > 0, "an image without size");
  Check(SkinUI::FitsImageBudget(image.width, image.height, 1, 0, kFuzzBudget), "an image over the budget");
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  bool has_alpha = false;
  const std::vector<std::uint32_t> plain = Premultiply(image.rgba.get(), count, 0, &has_alpha);
  CheckPremultiplied(plain, has_alpha, 0);
  // Masking the first pixel's colour clears at least that pixel.
  const DWORD mask = plain[0];
  bool masked_alpha = false;
  const std::vector<std::uint32_t> masked = Premultiply(image.rgba.get(), count, mask, &masked_alpha);
  Check(masked[0] == 0 && masked_alpha, "the mask missed its own pixel");
  CheckPremultiplied(masked, masked_alpha, mask);
}

void FuzzAnimation(const std::uint8_t* data, std::size_t size) {
  std::vector<BYTE> copy(data, data + size);
  SkinUI::GifLayout layout;
  const bool is_gif = SkinUI::ScanGif(copy.data(), copy.size(), &layout);
  // The rewrite is done once: scanning again finds the same frames and
  // changes nothing more.
  std::vector<BYTE> scanned = copy;
  SkinUI::GifLayout again;
  Check(SkinUI::ScanGif(scanned.data(), scanned.size(), &again) == is_gif, "the scan changed its mind");
  Check(again.frame_count == layout.frame_count && scanned == copy, "the scan is not repeatable");

  std::vector<BYTE> decoding(data, data + size);
  SkinUI::DecodedAnimation animation;
  if (!SkinUI::DecodeGifAnimation(decoding.data(), decoding.size(), kFuzzBudget, &animation)) return;
  Check(is_gif, "an animation from bytes that are not a GIF");
  Check(animation.frame_count > 0 && animation.frame_count <= layout.frame_count, "more frames than the scan found");
  Check(animation.width == layout.width && animation.height == layout.height, "frames of another size");
  Check(SkinUI::FitsImageBudget(animation.width, animation.height, animation.frame_count,
                                SkinUI::kGifWorkingBytesPerPixel, kFuzzBudget),
        "an animation over the budget");
  const std::size_t count = static_cast<std::size_t>(animation.width) * animation.height;
  for (int frame = 0; frame < animation.frame_count; ++frame) {
    Check(SkinUI::FrameDelayMilliseconds(animation.delays[frame]) > 0, "a frame without delay");
    bool has_alpha = false;
    const std::vector<std::uint32_t> pixels = Premultiply(animation.FrameAt(frame), count, 0, &has_alpha);
    CheckPremultiplied(pixels, has_alpha, 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzStill(data, size);
  FuzzAnimation(data, size);
  return 0;
}
