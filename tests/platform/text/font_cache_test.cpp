// Which realised fonts stay when no logical font holds them: the ones used
// most recently, up to a bound, so that a window opened again finds its
// glyphs while fonts nobody needs cannot pile up (each may hold megabytes).
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/text_test_hooks.h"
#include "text_test_support.h"
#include "win32/gdi.h"

namespace {

// Font n is the test face at a size of its own, so each n is a realised font.
HFONT MakeFont(int n) {
  const LOGFONTW logical = text_test::MakeLogFont({u"Arial", -(9 + n)});
  return CreateFontIndirectW(&logical);
}

// Glyphs rasterised for a character of the font: none when its realised
// font was kept with the glyph.
std::size_t RasterisationsToDraw(HFONT font) {
  const std::size_t before = plat::GlyphRasterisationsForTest();
  plat::GlyphSummaryForTest(font, U'A');
  return plat::GlyphRasterisationsForTest() - before;
}

// A font made, drawn and let go.
void Use(int n) {
  const HFONT font = MakeFont(n);
  RasterisationsToDraw(font);
  DeleteObject(font);
}

std::set<int> Range(int first, int last) {
  std::set<int> numbers;
  for (int n = first; n <= last; ++n) numbers.insert(n);
  return numbers;
}

// What a case leaves: the fonts it still holds, and the fonts whose realised
// fonts must have been kept or let go.
struct Outcome {
  std::vector<HFONT> held;
  std::set<int> kept;
  std::set<int> dropped;
};

struct KeepCase {
  std::string name;
  std::function<Outcome(int bound)> run;
};

TEST(FontCache, TheMostRecentlyUsedUnheldFontsAreKeptUpToTheBound) {
  const int bound = static_cast<int>(plat::KeptUnusedFontsForTest());
  const KeepCase cases[] = {
      {"one past the bound: the first let go goes",
       [](int b) {
         for (int n = 0; n <= b; ++n) Use(n);
         return Outcome{{}, Range(1, b), {0}};
       }},
      {"a font used again is recent again",
       [](int b) {
         for (int n = 0; n < b; ++n) Use(n);
         Use(0);
         Use(b);
         Outcome outcome{{}, Range(2, b), {1}};
         outcome.kept.insert(0);
         return outcome;
       }},
      {"a held font is never let go, and does not count",
       [](int b) {
         const HFONT held = MakeFont(0);
         RasterisationsToDraw(held);
         for (int n = 1; n <= 2 * b; ++n) Use(n);
         Outcome outcome{{held}, Range(b + 1, 2 * b), Range(1, b)};
         outcome.kept.insert(0);
         return outcome;
       }},
  };
  for (const KeepCase& c : cases) {
    plat::DropUnusedFontsForTest();
    Outcome outcome = c.run(bound);
    // One more font, held, so that the cache looks at what it keeps.
    outcome.held.push_back(MakeFont(1000));
    RasterisationsToDraw(outcome.held.back());
    // The kept ones first: looking a dropped one up realises it again.
    for (int n : outcome.kept) {
      const HFONT font = MakeFont(n);
      EXPECT_EQ(RasterisationsToDraw(font), 0u) << c.name << ": font " << n << " was let go";
      DeleteObject(font);
    }
    for (int n : outcome.dropped) {
      const HFONT font = MakeFont(n);
      EXPECT_GT(RasterisationsToDraw(font), 0u) << c.name << ": font " << n << " was kept";
      DeleteObject(font);
    }
    for (HFONT font : outcome.held) DeleteObject(font);
  }
  plat::DropUnusedFontsForTest();
}

}  // namespace
