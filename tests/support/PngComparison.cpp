/*
 * Compares a test's pixels with a stored PNG and keeps the evidence when they differ. MatchesPng
 * reads the expected file, then collects a problem text and, if the sizes agree, a difference
 * image. A match removes old artefacts and succeeds. Otherwise the environment decides: either the
 * actual pixels become the expected file and the comparison passes, or the artefacts are written
 * and it fails. Both artefact names come from the expected file's stem, inside a folder named
 * after the running test.
 */
#include "tests/support/PngComparison.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include <stb/stb_image.h>

#include "tests/support/ImageFiles.h"

namespace test_support {

namespace {

constexpr char kWriteExpected[] = "GATREL_WRITE_EXPECTED_PNG";
constexpr std::uint32_t kDifferent = 0xFFFF00FFu;

// Unset, empty and "0" mean no; any other value, even "no", turns writing on.
bool WritingExpected() {
  const char* value = std::getenv(kWriteExpected);
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

// Takes the largest gap of the four bytes, not their sum: 0xFF102030 against 0xFF132031 gives 3.
int LargestDifference(std::uint32_t a, std::uint32_t b) {
  int largest = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  }
  return largest;
}

std::uint32_t Dimmed(std::uint32_t pixel) {
  // Dividing the sum of three channels by 12 is their average cut to a quarter: white gives 765 /
  // 12 = 63, so matching pixels stay dark behind the magenta ones.
  const std::uint32_t grey = (((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) / 12;
  return 0xFF000000u | grey << 16 | grey << 8 | grey;
}

std::filesystem::path ActualArtefact(const std::string& expected_png) {
  return TestArtefactFolder() / (std::filesystem::path(expected_png).stem().string() + ".actual.png");
}

std::filesystem::path DifferenceArtefact(const std::string& expected_png) {
  return TestArtefactFolder() / (std::filesystem::path(expected_png).stem().string() + ".difference.png");
}

// What an earlier failing run left would mislead once the pixels match.
void RemoveArtefacts(const std::string& expected_png) {
  // The error code keeps remove from throwing; finding no file to remove is the usual case.
  std::error_code ignored;
  std::filesystem::remove(ActualArtefact(expected_png), ignored);
  std::filesystem::remove(DifferenceArtefact(expected_png), ignored);
}

std::string Hex(std::uint32_t pixel) {
  char text[12];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(pixel));
  return text;
}

}  // namespace

bool WritePng(const std::filesystem::path& path, const PixelImage& image) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  const Bytes png = EncodePng(image);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // The empty check is needed because writing no bytes leaves the stream good, which would pass a
  // failed encoding off as success.
  return !png.empty() && out.good();
}

std::optional<PixelImage> ReadPng(const std::filesystem::path& path) {
  PixelImage image;
  // Asking for 4 channels makes stb expand every file to RGBA, so the loop below can step four
  // bytes a pixel whatever the PNG holds.
  unsigned char* rgba = stbi_load(path.c_str(), &image.width, &image.height, nullptr, 4);
  if (rgba == nullptr) return std::nullopt;
  const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  image.pixels.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char* p = rgba + 4 * i;
    // Reorders stb's R, G, B, A bytes into 0xAARRGGBB.
    image.pixels.push_back(std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
  }
  stbi_image_free(rgba);
  return image;
}

std::filesystem::path TestArtefactFolder() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "outside-a-test";
  // Parameterised tests have slashes in their suite and test names, which would otherwise make
  // nested folders.
  std::replace(name.begin(), name.end(), '/', '-');
  return std::filesystem::path(GATREL_TEST_ARTEFACT_DIR) / name;
}

::testing::AssertionResult MatchesPng(const PixelImage& actual, const std::string& expected_png, int tolerance,
                                      Alpha alpha) {
  PixelImage shown = actual;
  if (alpha == Alpha::kIgnored) {
    // Only the actual pixels are made opaque; the file's alpha is still compared, so an expected
    // image for this mode has to be opaque, as the ones written below are.
    for (std::uint32_t& pixel : shown.pixels) pixel |= 0xFF000000u;
  }
  const std::filesystem::path expected_path = std::filesystem::path(GATREL_SOURCE_DIR) / expected_png;
  const std::optional<PixelImage> expected = ReadPng(expected_path);

  std::ostringstream problem;
  // Stays empty unless both images exist in the same size; that later decides whether a difference
  // file is written and mentioned.
  PixelImage difference;
  if (!expected.has_value()) {
    problem << "no readable PNG at " << expected_path.string();
  } else if (expected->width != shown.width || expected->height != shown.height) {
    problem << "the pixels are " << shown.width << "x" << shown.height << ", " << expected_png << " is "
            << expected->width << "x" << expected->height;
  } else {
    difference = PixelImage{shown.width, shown.height, std::vector<std::uint32_t>(shown.pixels.size())};
    int differing = 0;
    for (int y = 0; y < shown.height; ++y) {
      for (int x = 0; x < shown.width; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(shown.width) + x;
        const bool same = LargestDifference(shown.pixels[at], expected->pixels[at]) <= tolerance;
        difference.pixels[at] = same ? Dimmed(shown.pixels[at]) : kDifferent;
        if (same) continue;
        // Only the first differing pixel is described; the rest are just counted and marked.
        if (differing++ == 0) {
          problem << " the first at (" << x << "," << y << "): " << Hex(shown.pixels[at]) << " where "
                  << expected_png << " has " << Hex(expected->pixels[at]);
        }
      }
    }
    if (differing == 0) {
      RemoveArtefacts(expected_png);
      return ::testing::AssertionSuccess();
    }
    // The count is known only after the scan, so it is put in front of the text gathered so far,
    // which begins with a space for this reason.
    problem.str(std::to_string(differing) + " pixels differ by more than " + std::to_string(tolerance) +
                " in a channel," + problem.str());
  }

  // Reached for a missing file, a different size or differing pixels alike; a match has already
  // returned, so a good expected file is never rewritten.
  if (WritingExpected()) {
    if (!WritePng(expected_path, shown)) {
      return ::testing::AssertionFailure() << "could not write " << expected_path.string();
    }
    std::fprintf(stderr, "%s: wrote %s (%s)\n", kWriteExpected, expected_path.c_str(), problem.str().c_str());
    RemoveArtefacts(expected_png);
    return ::testing::AssertionSuccess();
  }

  // Clears first, since a run that now fails on size writes no difference image and would leave an
  // older one beside the new actual pixels.
  RemoveArtefacts(expected_png);
  WritePng(ActualArtefact(expected_png), shown);
  if (!difference.empty()) WritePng(DifferenceArtefact(expected_png), difference);
  return ::testing::AssertionFailure() << problem.str() << "; the actual pixels"
                                       << (difference.empty() ? "" : " and the difference") << " are in "
                                       << TestArtefactFolder().string() << "; " << kWriteExpected
                                       << "=1 takes the actual pixels as expected";
}

}  // namespace test_support
