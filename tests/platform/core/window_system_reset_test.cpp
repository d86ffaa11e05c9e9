// The window system a test starts with, whatever the test before it
// installed: the reset puts back what the program has.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/window_dc.h"
#include "platform/testing/test_hooks.h"
#include "win32/win32.h"

namespace {

// Hands out no DCs, so the core falls back to placeholders.
class NoDcProvider : public plat::WindowDcProvider {
 public:
  HDC CreateWindowDc(const plat::WindowDcTarget&) override { return nullptr; }
  void ReleaseWindowDc(HDC) override {}
  bool FillRectWithBrush(HDC, const RECT&, HBRUSH) override { return false; }
  bool RegionRects(HRGN, std::vector<RECT>*) override { return false; }
  bool SetRegionRects(HRGN, const std::vector<RECT>&) override { return false; }
};

// Fills a new window through GetDC and answers the colour it presented.
std::uint32_t ColourPresentedThroughGetDc() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = u"ResetTestWindow";
  if (!RegisterClassExW(&wc)) return 0xDEAD;
  const HWND hwnd = CreateWindowExW(0, u"ResetTestWindow", u"", WS_POPUP | WS_VISIBLE, 10, 10, 40, 30, nullptr,
                                    nullptr, nullptr, nullptr);
  HDC dc = GetDC(hwnd);
  const RECT all{0, 0, 40, 30};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &all, red);
  DeleteObject(red);
  ReleaseDC(hwnd, dc);
  std::vector<std::uint32_t> pixels;
  int width = 0;
  int height = 0;
  if (!plat::ReadPresentedPixelsForTest(hwnd, &pixels, &width, &height) || pixels.empty()) return 0xDEAD;
  return pixels[static_cast<std::size_t>(15) * width + 20] & 0xFFFFFFu;
}

TEST(WindowSystemReset, WindowContextsDrawAgainWhateverProviderTheTestBeforeLeft) {
  NoDcProvider no_dcs;
  struct Case {
    std::string left_behind;
    plat::WindowDcProvider* provider;
  };
  const Case cases[] = {{"no provider", nullptr}, {"a test's own provider", &no_dcs}};
  for (const Case& c : cases) {
    plat::SetWindowDcProvider(c.provider);
    plat::InstallHeadlessDisplayForTest();
    EXPECT_EQ(ColourPresentedThroughGetDc(), 0xFF0000u) << c.left_behind;
  }
  plat::ResetWindowSystemForTest();
}

}  // namespace
