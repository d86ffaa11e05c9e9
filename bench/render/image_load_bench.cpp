// Loading the login window's background: a 996 x 681 PNG with transparent
// and translucent areas, made here. The whole CSkinRenderer::LoadSkinImage
// (file, decoding, premultiplication into a DIB section) and its two costly
// steps alone.
#include <benchmark/benchmark.h>
#include <stb/stb_image_write.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "ui/control/WindowManager.h"
#include "ui/render/ImageLoader.h"
#include "ui/render/SkinImage.h"
#include "ui/render/SkinRenderer.h"

namespace render_bench {
namespace {

using bench_support::AddRatio;

constexpr int kWidth = 996;
constexpr int kHeight = 681;

[[maybe_unused]] const bool kRatios =
    AddRatio({"BM_PremultiplyLoginBackground", "BM_DecodeLoginBackground", "premultiplication / PNG decoding", 0.5});

// Artwork-like RGBA: opaque gradients with a transparent border and a
// translucent shadow band, as a skin's background has.
std::vector<std::uint8_t> LoginBackgroundPixels() {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 255 / kWidth);
      p[1] = static_cast<std::uint8_t>(y * 255 / kHeight);
      p[2] = static_cast<std::uint8_t>((x ^ y) & 0xFF);
      const bool border = x < 12 || y < 12 || x >= kWidth - 12 || y >= kHeight - 12;
      const bool shadow = y >= kHeight - 40;
      p[3] = border ? 0 : shadow ? static_cast<std::uint8_t>(96 + (x & 63)) : 255;
    }
  }
  return rgba;
}

std::vector<std::uint8_t> LoginBackgroundPng() {
  const std::vector<std::uint8_t> rgba = LoginBackgroundPixels();
  std::vector<std::uint8_t> png;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
      },
      &png, kWidth, kHeight, 4, rgba.data(), kWidth * 4);
  return png;
}

const std::vector<std::uint8_t>& Png() {
  static const std::vector<std::uint8_t> png = LoginBackgroundPng();
  return png;
}

void BM_LoadLoginBackground(benchmark::State& state) {
  char folder[] = "/tmp/gatrel-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(folder) + "/bk.png";
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(Png().data(), 1, Png().size(), file);
    std::fclose(file);
  }
  const std::string skin = std::string(folder) + "/";
  SkinUI::CWindowManagerUI::SetSkinFolder(std::u16string(skin.begin(), skin.end()).c_str());
  for (auto _ : state) {
    std::unique_ptr<SkinUI::SkinImage> image = SkinUI::CSkinRenderer::LoadSkinImage(u"bk.png", nullptr, 0);
    if (image == nullptr) {
      state.SkipWithError("the image did not load");
      break;
    }
    benchmark::DoNotOptimize(image.get());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
  SkinUI::CWindowManagerUI::SetSkinFolder(u"");
  unlink(path.c_str());
  rmdir(folder);
}
BENCHMARK(BM_LoadLoginBackground)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_DecodeLoginBackground(benchmark::State& state) {
  for (auto _ : state) {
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
  const std::vector<std::uint8_t> rgba = LoginBackgroundPixels();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SkinUI::PremultiplyPixels(rgba.data(), pixels.size(), 0, pixels.data()));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PremultiplyLoginBackground)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace render_bench
