/*
 * Ties a memory context to a DIB section so that GDI draws straight into pixels a test can read.
 * The section is made first and selected into the context for the canvas's whole life; the reading
 * methods then go through At, in image coordinates, whatever the row order in memory. The free
 * functions build on the same access to find what was drawn and to word failures.
 */
#include "tests/support/PixelCanvas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace test_support {

Canvas::Canvas(int width, int height, std::uint32_t fill, Rows rows)
    : section_(width, height, fill, rows), dc_(CreateCompatibleDC(nullptr)) {
  // The context's original bitmap is kept because it must go back before the context is deleted.
  previous_ = SelectObject(dc_, section_.bitmap());
}

Canvas::~Canvas() {
  // Deselects the section's bitmap first: the section, a member, is destroyed after this body, and
  // GDI does not delete a bitmap still selected into a context.
  SelectObject(dc_, previous_);
  DeleteDC(dc_);
}

PixelImage Canvas::Image() const {
  PixelImage image{width(), height(), {}};
  image.pixels.reserve(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()));
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width(); ++x) image.pixels.push_back(At(x, y));
  }
  return image;
}

std::string Canvas::Mismatches(const RECT& rect, std::uint32_t pixel, int limit) const {
  std::string text;
  int found = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (At(x, y) == pixel) continue;
      // With a limit of 8 the ninth mismatch adds "..." and ends the scan, so the text never gives
      // a total.
      if (++found > limit) return text.append("...\n");
      char line[48];
      std::snprintf(line, sizeof line, "(%d,%d)=%08X\n", x, y, static_cast<unsigned>(At(x, y)));
      text += line;
    }
  }
  return text;
}

std::string Canvas::Picture(const std::map<std::uint32_t, char>& legend) const {
  std::string picture;
  for (int y = 0; y < height(); ++y) {
    picture += '\n';
    for (int x = 0; x < width(); ++x) {
      const auto found = legend.find(At(x, y));
      picture += found != legend.end() ? found->second : '?';
    }
  }
  return picture;
}

RECT InkBounds(const Canvas& canvas, std::uint32_t paper) {
  // Starts inside out so that the first inked pixel sets all four sides: one pixel at (3,5) gives
  // {3, 5, 4, 6}, right and bottom being exclusive. With no ink the rectangle stays inside out and
  // is returned as zeros.
  RECT bounds{canvas.width(), canvas.height(), 0, 0};
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (canvas.At(x, y) == paper) continue;
      bounds.left = std::min<LONG>(bounds.left, x);
      bounds.top = std::min<LONG>(bounds.top, y);
      bounds.right = std::max<LONG>(bounds.right, x + 1);
      bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
    }
  }
  return IsEmpty(bounds) ? RECT{0, 0, 0, 0} : bounds;
}

bool IsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

std::string ToString(const RECT& rect) {
  // Appended in turn: GCC 12 at -O3 warns falsely (-Wrestrict) about a
  // literal joined to a temporary string.
  std::string text = "{";
  for (const LONG side : {rect.left, rect.top, rect.right, rect.bottom}) {
    if (text.size() > 1) text += ", ";
    text += std::to_string(side);
  }
  return text += "}";
}

::testing::AssertionResult NearPixel(std::uint32_t actual, std::uint32_t expected, int tolerance) {
  // Goes through the four bytes from blue up to alpha, so alpha has to be near as well.
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) {
      char text[64];
      std::snprintf(text, sizeof text, "%08X is not near %08X", static_cast<unsigned>(actual),
                    static_cast<unsigned>(expected));
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace test_support
