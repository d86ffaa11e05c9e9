// Loading the login window's background: a 996 x 681 PNG with transparent
// and translucent areas, made here. The whole CSkinRenderer::LoadSkinImage
// (file, decoding, premultiplication into a DIB section) and its two costly
// steps alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/TempFolder.h"
#include "ui/control/WindowManager.h"
#include "ui/render/ImageLoader.h"
#include "ui/render/SkinImage.h"
#include "ui/render/SkinRenderer.h"

namespace render_bench {
namespace {

using bench_support::AddRatio;

constexpr int kWidth = 996;
constexpr int kHeight = 681;

// Both names must match the functions registered below. The two steps handle the same 996 x 681
// pixels, so their times compare directly.
[[maybe_unused]] const bool kRatios =
    AddRatio({"BM_PremultiplyLoginBackground", "BM_DecodeLoginBackground", "premultiplication / PNG decoding", 0.5});

// BM_PremultiplyLoginBackground hands the vector over as plain bytes, so padding in Rgba would
// shift every pixel after the first.
static_assert(sizeof(test_support::Rgba) == 4, "pixels are read as RGBA bytes");

// Artwork-like RGBA: opaque gradients with a transparent border and a
// translucent shadow band, as a skin's background has.
std::vector<test_support::Rgba> LoginBackgroundPixels() {
  std::vector<test_support::Rgba> rgba(static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      test_support::Rgba& p = rgba[static_cast<std::size_t>(y) * kWidth + x];
      p.r = static_cast<std::uint8_t>(x * 255 / kWidth);
      p.g = static_cast<std::uint8_t>(y * 255 / kHeight);
      p.b = static_cast<std::uint8_t>((x ^ y) & 0xFF);
      // The border is tested before the shadow and wins where they overlap: the shadow band starts
      // at row 641, but rows 669 to 680 are border, which leaves rows 641 to 668 translucent.
      const bool border = x < 12 || y < 12 || x >= kWidth - 12 || y >= kHeight - 12;
      const bool shadow = y >= kHeight - 40;
      // Shadow alpha runs from 96 to 159 and repeats every 64 columns. Colour is left unscaled by
      // alpha, since premultiplying is part of what is measured.
      p.a = border ? 0 : shadow ? static_cast<std::uint8_t>(96 + (x & 63)) : 255;
    }
  }
  return rgba;
}

// Encoded on the first call and kept until the program ends, so the load and decode benchmarks
// share the same bytes.
const test_support::Bytes& Png() {
  static const test_support::Bytes png = test_support::EncodePng(kWidth, kHeight, LoginBackgroundPixels());
  return png;
}

void BM_LoadLoginBackground(benchmark::State& state) {
  const test_support::TempFolder skin;
  if (skin.path().empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  skin.Write("bk.png", Png());
  SkinUI::CWindowManagerUI::SetSkinFolder(skin.WidePath().c_str());
  for (auto _ : state) {
    // The image is destroyed at the end of each pass, so its release is timed along with the load.
    std::unique_ptr<SkinUI::SkinImage> image = SkinUI::CSkinRenderer::LoadSkinImage(u"bk.png", nullptr, 0);
    if (image == nullptr) {
      state.SkipWithError("the image did not load");
      // Leaves the loop instead of returning, so that the skin folder is still reset below. The
      // setting is static and would otherwise keep naming the temporary folder after this function
      // ends.
      break;
    }
    benchmark::DoNotOptimize(image.get());
  }
  // An item is a pixel in all three benchmarks, 678,276 a pass, so their rates can be compared.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
  SkinUI::CWindowManagerUI::SetSkinFolder(u"");
}
BENCHMARK(BM_LoadLoginBackground)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_DecodeLoginBackground(benchmark::State& state) {
  for (auto _ : state) {
    // A new DecodedImage each pass keeps one result from being reused by the next.
    SkinUI::DecodedImage image;
    if (!SkinUI::DecodeImageFile(Png().data(), Png().size(), SkinUI::kMaxDecodedImageBytes, &image)) {
      state.SkipWithError("the PNG did not decode");
      break;
    }
    benchmark::DoNotOptimize(image.rgba.get());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_DecodeLoginBackground)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PremultiplyLoginBackground(benchmark::State& state) {
  const std::vector<test_support::Rgba> rgba = LoginBackgroundPixels();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(rgba.data());
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  for (auto _ : state) {
    // The input is const and the output buffer is allocated once outside the loop, so every pass
    // does equal work without timing an allocation. The size passed is a count of pixels, not of
    // bytes.
    benchmark::DoNotOptimize(SkinUI::PremultiplyPixels(bytes, pixels.size(), 0, pixels.data()));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PremultiplyLoginBackground)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace render_bench
