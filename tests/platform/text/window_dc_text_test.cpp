// Text in a window context: drawn at the client area's corner, kept inside
// the window's visible part, and reported as damage when the context goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gdi/window_surface.h"
#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "text_test_support.h"
#include "win32/gdi.h"

namespace {

using test_support::kPaper;

class DamageRecorder : public plat::WindowDCOwner {
 public:
  void OnWindowDCReleased(HDC, HWND, const plat::Box& damage) override { this->damage = damage; }
  plat::Box damage;
};

class WindowDcTextTest : public test_support::GdiLeakCheckedTest {};

TEST_F(WindowDcTextTest, DrawsAtTheClientCornerInsideTheVisiblePart) {
  std::vector<std::uint32_t> pixels(120 * 40, kPaper);
  plat::Surface surface{pixels.data(), 120, 40, 120, false};
  DamageRecorder owner;
  // The client area starts at (10, 5); its right part from x = 50 is covered.
  HDC dc = plat::CreateWindowDC({&surface, {10, 5}, {plat::Box{0, 0, 40, 30}}, &owner, nullptr});
  ASSERT_NE(dc, nullptr);
  {
    text_test::SelectedFont font(dc, {u"微软雅黑", -12});
    SetBkMode(dc, TRANSPARENT);
    const std::u16string text = u"欢迎欢迎欢迎 Velmora";
    ASSERT_TRUE(TextOutW(dc, 0, 0, text.c_str(), static_cast<int>(text.size())));
  }
  RECT ink{120, 40, 0, 0};
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) {
      if (pixels[y * 120 + x] == kPaper) continue;
      ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
             std::max<LONG>(ink.bottom, y + 1)};
    }
  }
  EXPECT_GE(ink.left, 10);
  EXPECT_GE(ink.top, 5);
  EXPECT_EQ(ink.right, 50) << "cut where the visible part ends";
  ASSERT_TRUE(plat::ReleaseWindowDC(dc));
  EXPECT_EQ(owner.damage.left, ink.left);
  EXPECT_EQ(owner.damage.right, 50);
  EXPECT_LE(owner.damage.top, ink.top);
  EXPECT_GE(owner.damage.bottom, ink.bottom);
}

}  // namespace
