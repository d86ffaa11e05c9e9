// Pixels compared with an expected PNG file, channel by channel within a
// tolerance.
//
// On a mismatch the failure says how many pixels differ and where the first
// one is, and leaves two images in
//   <build>/test-artefacts/<Suite>.<Test>/
// (the actual pixels, <name>.actual.png, and <name>.difference.png: the
// differing pixels magenta over a dimmed grey copy of the actual ones).
//
// Writing the expected file: run the test with
//   GATREL_WRITE_EXPECTED_PNG=1
// in its environment. A missing or differing expected file is then written
// from the actual pixels and the comparison passes (saying so on stderr);
// look at the new file before committing it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/PixelImage.h"

namespace test_support {

enum class Alpha {
  kCompared,
  // Ordinary windows' alpha bytes mean nothing: compared and written opaque.
  kIgnored,
};

// `expected_png` is named from the source root ("tests/ui/control/expected/
// tree.png") or absolute; `tolerance` is the largest difference allowed in
// a channel.
::testing::AssertionResult MatchesPng(const PixelImage& actual, const std::string& expected_png, int tolerance = 0,
                                      Alpha alpha = Alpha::kCompared);

// A PNG file's pixels; nothing when it is missing or not a PNG.
std::optional<PixelImage> ReadPng(const std::filesystem::path& path);
// The pixels as they are (alpha too) as a PNG file, its folder made first;
// false when it could not be written.
bool WritePng(const std::filesystem::path& path, const PixelImage& image);

// Where the running test's artefacts go (made when something is written).
std::filesystem::path TestArtefactFolder();

}  // namespace test_support
