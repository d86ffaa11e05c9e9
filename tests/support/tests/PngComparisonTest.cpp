// Comparing pixels with an expected PNG: the tolerance, what a mismatch
// leaves behind and says, and writing the expected file when asked.
#include "tests/support/PngComparison.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/ImageFiles.h"
#include "tests/support/TempFolder.h"

namespace test_support {
namespace {

// A 3 x 2 picture: every pixel different, one translucent.
PixelImage Picture() { return {3, 2, {0xFF102030, 0xFF405060, 0x80708090, 0xFFA0B0C0, 0xFFD0E0F0, 0xFF000000}}; }

// GATREL_WRITE_EXPECTED_PNG set while alive (and cleared before and after).
class WritingExpected {
 public:
  WritingExpected() { setenv("GATREL_WRITE_EXPECTED_PNG", "1", 1); }
  ~WritingExpected() { unsetenv("GATREL_WRITE_EXPECTED_PNG"); }
};

class PngComparisonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("GATREL_WRITE_EXPECTED_PNG");
    std::filesystem::remove_all(TestArtefactFolder());
  }

  std::string Expected(const PixelImage& image) const { return folder_.Write("expected.png", EncodePng(image)).string(); }

  TempFolder folder_;
};

TEST_F(PngComparisonTest, EveryChannelMayDifferByTheToleranceAndNoMore) {
  const std::string expected = Expected(Picture());
  struct Case {
    const char* name;
    int channel_shift;
    int change;
    int tolerance;
    bool matches;
  };
  const Case cases[] = {
      {"identical", 0, 0, 0, true},       {"blue within", 0, 3, 3, true},   {"blue beyond", 0, 4, 3, false},
      {"green beyond", 8, -4, 3, false},  {"red beyond", 16, 4, 3, false},  {"alpha beyond", 24, -4, 3, false},
      {"alpha within", 24, -3, 3, true},
  };
  for (const Case& c : cases) {
    PixelImage actual = Picture();
    actual.pixels[2] = static_cast<std::uint32_t>(static_cast<std::int64_t>(actual.pixels[2]) +
                                                  (static_cast<std::int64_t>(c.change) << c.channel_shift));
    EXPECT_EQ(static_cast<bool>(MatchesPng(actual, expected, c.tolerance)), c.matches) << c.name;
  }
}

TEST_F(PngComparisonTest, AMismatchSaysWhereAndLeavesTheActualPixelsAndTheDifference) {
  const std::string expected = Expected(Picture());
  PixelImage actual = Picture();
  actual.pixels[4] = 0xFF00FF00;  // (1, 1)
  actual.pixels[5] = 0xFFFFFFFF;  // (2, 1)
  const ::testing::AssertionResult result = MatchesPng(actual, expected, 2);
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("2 pixels differ by more than 2"), std::string::npos) << message;
  EXPECT_NE(message.find("(1,1): FF00FF00"), std::string::npos) << message;
  EXPECT_NE(message.find(TestArtefactFolder().string()), std::string::npos) << message;
  EXPECT_NE(message.find("GATREL_WRITE_EXPECTED_PNG=1"), std::string::npos) << message;

  const std::optional<PixelImage> saved = ReadPng(TestArtefactFolder() / "expected.actual.png");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->pixels, actual.pixels);
  const std::optional<PixelImage> difference = ReadPng(TestArtefactFolder() / "expected.difference.png");
  ASSERT_TRUE(difference.has_value());
  ASSERT_EQ(difference->pixels.size(), actual.pixels.size());
  for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
    EXPECT_EQ(difference->pixels[i] == 0xFFFF00FFu, i >= 4) << "pixel " << i;
  }

  // Once the pixels match again, what the failure left goes.
  EXPECT_TRUE(MatchesPng(Picture(), expected, 2));
  EXPECT_FALSE(std::filesystem::exists(TestArtefactFolder() / "expected.actual.png"));
  EXPECT_FALSE(std::filesystem::exists(TestArtefactFolder() / "expected.difference.png"));
}

TEST_F(PngComparisonTest, ASizeThatDiffersFailsAndLeavesOnlyTheActualPixels) {
  const std::string expected = Expected(PixelImage{2, 3, std::vector<std::uint32_t>(6, 0xFF102030)});
  const ::testing::AssertionResult result = MatchesPng(Picture(), expected);
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("3x2"), std::string::npos) << result.message();
  EXPECT_TRUE(std::filesystem::exists(TestArtefactFolder() / "expected.actual.png"));
  EXPECT_FALSE(std::filesystem::exists(TestArtefactFolder() / "expected.difference.png"));
}

TEST_F(PngComparisonTest, IgnoredAlphaIsNeitherComparedNorWritten) {
  PixelImage opaque = Picture();
  for (std::uint32_t& pixel : opaque.pixels) pixel |= 0xFF000000u;
  const std::string expected = Expected(opaque);
  PixelImage actual = Picture();
  actual.pixels[0] &= 0x00FFFFFFu;
  EXPECT_FALSE(MatchesPng(actual, expected));
  EXPECT_TRUE(MatchesPng(actual, expected, 0, Alpha::kIgnored));
  actual.pixels[1] = 0x00000000u;
  EXPECT_FALSE(MatchesPng(actual, expected, 0, Alpha::kIgnored));
  const std::optional<PixelImage> saved = ReadPng(TestArtefactFolder() / "expected.actual.png");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->pixels[0], 0xFF102030u);
}

TEST_F(PngComparisonTest, AMissingExpectedFileFailsUntilItIsWrittenOnRequest) {
  const std::filesystem::path expected = folder_.path() / "new" / "first.png";
  const ::testing::AssertionResult missing = MatchesPng(Picture(), expected.string());
  ASSERT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find(expected.string()), std::string::npos) << missing.message();
  EXPECT_FALSE(std::filesystem::exists(expected));
  {
    WritingExpected writing;
    EXPECT_TRUE(MatchesPng(Picture(), expected.string()));
  }
  const std::optional<PixelImage> written = ReadPng(expected);
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(written->pixels, Picture().pixels);
  EXPECT_TRUE(MatchesPng(Picture(), expected.string()));
  EXPECT_FALSE(std::filesystem::exists(TestArtefactFolder() / "first.actual.png"));

  // A differing file is written over as well; without the request it fails.
  PixelImage changed = Picture();
  changed.pixels[0] = 0xFF0000FF;
  EXPECT_FALSE(MatchesPng(changed, expected.string()));
  {
    WritingExpected writing;
    EXPECT_TRUE(MatchesPng(changed, expected.string()));
  }
  EXPECT_TRUE(MatchesPng(changed, expected.string()));
}

}  // namespace
}  // namespace test_support
