// Update regions, WM_PAINT and WM_ERASEBKGND, and the device-context seam
// through which the GDI draws into window surfaces.
#include <map>

#include "core/window_dc.h"
#include "core/window_dc_provider.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestHooks.h"

namespace core_test {
namespace {

using namespace test_support;

// Stands in for the GDI: a DC remembers its target, and Fill paints its clip.
class FakeDcProvider : public plat::WindowDcProvider {
 public:
  // Makes up a new non-null handle from a counter, the first being 0x5001, and keeps a copy of the
  // target under it. Numbers are not reused after a release, so an old handle cannot be taken for
  // a later DC.
  HDC CreateWindowDc(const plat::WindowDcTarget& target) override {
    const HDC dc = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0x5000 + ++next_));
    targets_[dc] = target;
    return dc;
  }
  void ReleaseWindowDc(HDC dc) override { targets_.erase(dc); }
  // Treats the brush handle's number as the colour itself, so a test can choose a colour by
  // casting it to HBRUSH without creating a GDI object.
  bool FillRectWithBrush(HDC dc, const RECT& rect, HBRUSH brush) override {
    Fill(dc, static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(brush)), &rect);
    return true;
  }
  // Fails for a handle that was not set up with DefineRegion, which is how the tests stand in for
  // an invalid region.
  bool RegionRects(HRGN region, std::vector<RECT>* rects) override {
    const auto it = regions_.find(region);
    if (it == regions_.end()) return false;
    *rects = it->second;
    return true;
  }
  bool SetRegionRects(HRGN region, const std::vector<RECT>& rects) override {
    const auto it = regions_.find(region);
    if (it == regions_.end()) return false;
    it->second = rects;
    return true;
  }

  // Paints `rect` (DC coordinates; null: everything) inside the clip.
  void Fill(HDC dc, std::uint32_t colour, const RECT* rect = nullptr) {
    const auto it = targets_.find(dc);
    // ASSERT_NE returns from the function it is used in, which works because Fill returns void. An
    // unknown or released DC is a test failure and paints nothing.
    ASSERT_NE(it, targets_.end());
    const plat::WindowDcTarget& t = it->second;
    // The clip rectangles are in surface coordinates, while `rect` is relative to the DC's origin,
    // so it is shifted first. With an origin of (4, 27), DC point (0, 0) is surface pixel (4, 27).
    // The clip must lie within the surface, as it is used directly to index the pixels.
    for (const RECT& clip : t.clip) {
      RECT area = clip;
      if (rect) {
        RECT wanted = *rect;
        OffsetRect(&wanted, t.origin.x, t.origin.y);
        if (!IntersectRect(&area, &clip, &wanted)) continue;
      }
      for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) (*t.pixels)[static_cast<std::size_t>(y) * t.surface_width + x] = colour;
      }
    }
  }
  // The pointer refers to the stored copy, so it is valid until that DC is released. An unknown DC
  // gives null.
  const plat::WindowDcTarget* TargetOf(HDC dc) const {
    const auto it = targets_.find(dc);
    return it == targets_.end() ? nullptr : &it->second;
  }
  void DefineRegion(HRGN region, std::vector<RECT> rects) { regions_[region] = std::move(rects); }
  // The lookup adds an empty entry for a handle not seen before, after which RegionRects accepts
  // that handle.
  const std::vector<RECT>& RectsOf(HRGN region) { return regions_[region]; }
  // Counts DCs handed out and not yet released, so 0 at the end of a test shows that BeginPaint or
  // GetDC was balanced.
  std::size_t open_dcs() const { return targets_.size(); }

 private:
  std::map<HDC, plat::WindowDcTarget> targets_;
  std::map<HRGN, std::vector<RECT>> regions_;
  int next_ = 0;
};

// Runs painting against a FakeDcProvider, so that drawing ends up as plain pixel values that tests
// can compare. The platform is handed the address of provider_, a member of the fixture, so
// TearDown must install another provider before the fixture is destroyed.
class PaintingTest : public LoggedWindowTest {
 protected:
  void SetUp() override {
    LoggedWindowTest::SetUp();
    plat::SetWindowDcProvider(&provider_);
  }
  void TearDown() override {
    // Back to the GDI, as every other test paints.
    plat::InstallGdiWindowDcProvider();
    LoggedWindowTest::TearDown();
  }
  // Paints each window in its own colour from its WM_PAINT.
  void PaintInColours(std::map<HWND, std::uint32_t> colours) {
    // The map is captured by value because the handler runs long after this call has returned.
    // Windows missing from the map get std::nullopt and keep their usual painting.
    SetHandler([this, colours](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
      const auto it = colours.find(hwnd);
      if (message != WM_PAINT || it == colours.end()) return std::nullopt;
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      provider_.Fill(dc, it->second);
      EndPaint(hwnd, &paint);
      return 0;
    });
  }
  // Reads one pixel of what was presented for `hwnd`, stored row by row. A failed read or a point
  // past the right or bottom edge gives 0xDEAD, which equals none of the colours used here, so the
  // comparison fails instead of reading out of range. Negative coordinates are not allowed for.
  static std::uint32_t PixelAt(HWND hwnd, int x, int y) {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    if (!plat::ReadPresentedPixelsForTest(hwnd, &pixels, &width, &height) || x >= width || y >= height) return 0xDEAD;
    return pixels[static_cast<std::size_t>(y) * width + x];
  }

  FakeDcProvider provider_;
};

// GetUpdateRect reports the bounding box of the two rectangles, (10, 10) to (60, 40). BeginPaint
// hands the same box on in rcPaint and empties the update region, after which no WM_PAINT is
// pending.
TEST_F(PaintingTest, InvalidRectsAccumulateUntilBeginPaintValidates) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 200, 100}, WS_POPUP | WS_VISIBLE);
  // Handles the first paint that follows from showing the window, so the update region starts
  // empty.
  Pump();
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
  const RECT first{10, 10, 20, 20};
  const RECT second{50, 30, 60, 40};
  InvalidateRect(hwnd, &first, FALSE);
  InvalidateRect(hwnd, &second, FALSE);
  EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
  const RECT both{10, 10, 60, 40};
  EXPECT_TRUE(EqualRect(&update, &both));
  PAINTSTRUCT paint{};
  BeginPaint(hwnd, &paint);
  EXPECT_TRUE(EqualRect(&paint.rcPaint, &both));
  EXPECT_FALSE(paint.fErase);
  EndPaint(hwnd, &paint);
  EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
  EXPECT_EQ(provider_.open_dcs(), 0u);
}

// The window has a frame, so rectangles that come back exactly as they were invalidated show that
// no frame offset was added. The return value gives the shape: empty, one rectangle or several.
TEST_F(PaintingTest, GetUpdateRgnGivesEachRectangleOfTheUpdateInClientCoordinates) {
  const HWND framed = CreateLoggedWindow(RECT{0, 0, 200, 150});
  Pump();
  const HRGN region = reinterpret_cast<HRGN>(static_cast<std::uintptr_t>(0x7000));
  // The region starts with a rectangle in it, so finding it empty afterwards shows that the call
  // replaced its contents even when there was nothing to report.
  provider_.DefineRegion(region, {RECT{1, 2, 3, 4}});
  EXPECT_EQ(GetUpdateRgn(framed, region, FALSE), NULLREGION);
  EXPECT_TRUE(provider_.RectsOf(region).empty());

  const RECT first{0, 0, 10, 10};
  const RECT second{50, 30, 60, 40};
  InvalidateRect(framed, &first, FALSE);
  EXPECT_EQ(GetUpdateRgn(framed, region, FALSE), SIMPLEREGION);
  InvalidateRect(framed, &second, FALSE);
  EXPECT_EQ(GetUpdateRgn(framed, region, FALSE), COMPLEXREGION);
  const std::vector<RECT>& rects = provider_.RectsOf(region);
  ASSERT_EQ(rects.size(), 2u) << "the two rectangles, not their bounds";
  EXPECT_TRUE(EqualRect(&rects[0], &first));
  EXPECT_TRUE(EqualRect(&rects[1], &second));
  EXPECT_TRUE(GetUpdateRect(framed, nullptr, FALSE)) << "only read, not validated";

  // Erasing as GetUpdateRect does: once, and only when asked.
  SetHandler([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_ERASEBKGND) return 1;
    return std::nullopt;
  });
  InvalidateRect(framed, nullptr, TRUE);
  ClearLog();
  GetUpdateRgn(framed, region, FALSE);
  EXPECT_EQ(MessagesOf(framed, {WM_ERASEBKGND}), std::vector<UINT>{});
  GetUpdateRgn(framed, region, TRUE);
  GetUpdateRgn(framed, region, TRUE);
  EXPECT_EQ(MessagesOf(framed, {WM_ERASEBKGND}), std::vector<UINT>{WM_ERASEBKGND});

  // Clears the last error so that the code read next must come from this call. The handle 0x7001
  // was not given to DefineRegion, so the provider refuses it.
  SetLastError(0);
  EXPECT_EQ(GetUpdateRgn(framed, reinterpret_cast<HRGN>(static_cast<std::uintptr_t>(0x7001)), FALSE), ERROR);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(GetUpdateRgn(nullptr, region, FALSE), ERROR);
}

// If the invalid area were not cut to the client area, the box left after validating the left half
// would still reach to -50 and 500 instead of being (50, 0) to (100, 100). A null rectangle
// validates everything.
TEST_F(PaintingTest, InvalidationIsClippedToTheClientAreaAndValidateRemovesParts) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  Pump();
  const RECT huge{-50, -50, 500, 500};
  InvalidateRect(hwnd, &huge, FALSE);
  const RECT left_half{0, 0, 50, 100};
  ValidateRect(hwnd, &left_half);
  RECT update{};
  GetUpdateRect(hwnd, &update, FALSE);
  const RECT right_half{50, 0, 100, 100};
  EXPECT_TRUE(EqualRect(&update, &right_half));
  ValidateRect(hwnd, nullptr);
  EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
}

// Covers an erase that is asked for and done, one asked for and declined, and one not asked for. A
// zero answer to WM_ERASEBKGND leaves fErase set, which tells the painter to fill the background
// itself.
TEST_F(PaintingTest, EraseHappensInBeginPaintAndItsAnswerSetsFErase) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  Pump();
  struct Case {
    BOOL erase;
    LRESULT erase_answer;
    bool erase_sent;
    BOOL expected_ferase;
  };
  // The last case follows the declined erase, so it also shows that the refusal does not carry
  // over into the next paint.
  const Case cases[] = {{TRUE, 1, true, FALSE}, {TRUE, 0, true, TRUE}, {FALSE, 1, false, FALSE}};
  for (const Case& c : cases) {
    HDC erase_dc = nullptr;
    SetHandler([&](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
      if (message == WM_ERASEBKGND) {
        erase_dc = reinterpret_cast<HDC>(wparam);
        return c.erase_answer;
      }
      return std::nullopt;
    });
    ClearLog();
    InvalidateRect(hwnd, nullptr, c.erase);
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hwnd, &paint);
    EXPECT_EQ(!MessagesOf(hwnd, {WM_ERASEBKGND}).empty(), c.erase_sent);
    if (c.erase_sent) {
      EXPECT_EQ(erase_dc, dc) << "the background is erased through the paint DC";
    }
    EXPECT_EQ(paint.fErase, c.expected_ferase);
    EndPaint(hwnd, &paint);
  }
}

// Invalidating a hidden window leads to no WM_PAINT. Once it is shown, the update region covers
// the whole client area, so nothing drawn earlier is relied on.
TEST_F(PaintingTest, HiddenWindowsAreNotPaintedShowingRepaintsAll) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP);
  InvalidateRect(hwnd, nullptr, TRUE);
  Pump();
  EXPECT_EQ(MessagesOf(hwnd, {WM_PAINT}), std::vector<UINT>{});
  ShowWindow(hwnd, SW_SHOWNA);
  RECT update{};
  GetUpdateRect(hwnd, &update, FALSE);
  const RECT all{0, 0, 100, 100};
  EXPECT_TRUE(EqualRect(&update, &all));
  Pump();
  EXPECT_EQ(MessagesOf(hwnd, {WM_PAINT}), std::vector<UINT>{WM_PAINT});
}

// There is no Pump between the calls and the checks, so the paint messages must be sent from
// inside UpdateWindow and RedrawWindow.
TEST_F(PaintingTest, UpdateWindowAndRedrawWindowPaintBeforeReturning) {
  const HWND parent = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  const HWND child = CreateLoggedChild(parent, RECT{10, 10, 50, 50});
  Pump();
  ClearLog();
  InvalidateRect(parent, nullptr, FALSE);
  InvalidateRect(child, nullptr, FALSE);
  UpdateWindow(parent);
  // A null window asks for the messages of all windows, so two WM_PAINTs mean that updating the
  // parent painted the child as well.
  EXPECT_EQ(MessagesOf(nullptr, {WM_PAINT}), (std::vector<UINT>{WM_PAINT, WM_PAINT}));
  EXPECT_EQ(Log().front().hwnd, parent) << "parents paint before their children";

  ClearLog();
  RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // The erase comes from inside WM_PAINT's BeginPaint.
  EXPECT_EQ(MessagesOf(parent, {WM_ERASEBKGND, WM_PAINT}), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
  EXPECT_EQ(MessagesOf(child, {WM_ERASEBKGND, WM_PAINT}), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));

  ClearLog();
  // Without RDW_ALLCHILDREN the child is left alone, because the parent's clipping style removes
  // its area from the invalidation.
  RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(MessagesOf(child, {WM_PAINT}), std::vector<UINT>{}) << "WS_CLIPCHILDREN keeps the children out";
}

// Both DCs draw into one surface the size of the whole window, 200 pixels wide, and differ in
// their origin. The client DC starts past the 4-pixel border and the caption, at (4, 27), and the
// window DC at the corner.
TEST_F(PaintingTest, WindowDcsDrawIntoTheTopLevelSurfaceAtTheRightPlace) {
  const HWND framed = CreateLoggedWindow(RECT{100, 100, 300, 250});
  Pump();
  HDC client = GetDC(framed);
  HDC whole = GetWindowDC(framed);
  ASSERT_TRUE(provider_.TargetOf(client) && provider_.TargetOf(whole));
  EXPECT_EQ(provider_.TargetOf(client)->origin.x, 4);
  EXPECT_EQ(provider_.TargetOf(client)->origin.y, 27) << "below the caption";
  EXPECT_EQ(provider_.TargetOf(whole)->origin.x, 0);
  EXPECT_EQ(provider_.TargetOf(client)->surface_width, 200);
  EXPECT_EQ(plat::WindowOfDc(client), framed);
  ReleaseDC(framed, client);
  ReleaseDC(framed, whole);
  EXPECT_EQ(provider_.open_dcs(), 0u);
}

// The child covers pixels 20 to 59, as right and bottom edges are exclusive. So (59, 59) is the
// last pixel in the child's colour and (60, 60) belongs to the parent again.
TEST_F(PaintingTest, PresentedPixelsShowEachWindowInItsOwnArea) {
  const HWND parent = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  const HWND child = CreateLoggedChild(parent, RECT{20, 20, 60, 60});
  PaintInColours({{parent, 0xFF0000FFu}, {child, 0xFF00FF00u}});
  Pump();
  EXPECT_EQ(PixelAt(parent, 5, 5), 0xFF0000FFu);
  EXPECT_EQ(PixelAt(parent, 20, 20), 0xFF00FF00u);
  EXPECT_EQ(PixelAt(parent, 59, 59), 0xFF00FF00u);
  EXPECT_EQ(PixelAt(parent, 60, 60), 0xFF0000FFu);

  // The parent repaints around its child, not over it.
  PaintInColours({{parent, 0xFFFF0000u}});
  RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
  EXPECT_EQ(PixelAt(parent, 5, 5), 0xFFFF0000u);
  EXPECT_EQ(PixelAt(parent, 30, 30), 0xFF00FF00u);
}

// The first paint covers the whole window in one colour. The second, after two opposite corners
// are invalidated, uses another, so an unchanged centre shows that the update stays two rectangles
// and is not widened to their bounding box.
TEST_F(PaintingTest, PaintingIsLimitedToTheUpdateRegion) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  PaintInColours({{hwnd, 0xFF111111u}});
  Pump();
  PaintInColours({{hwnd, 0xFF222222u}});
  const HRGN region = reinterpret_cast<HRGN>(static_cast<std::uintptr_t>(0x777));
  provider_.DefineRegion(region, {RECT{0, 0, 10, 10}, RECT{90, 90, 100, 100}});
  InvalidateRgn(hwnd, region, FALSE);
  Pump();
  EXPECT_EQ(PixelAt(hwnd, 5, 5), 0xFF222222u);
  EXPECT_EQ(PixelAt(hwnd, 95, 95), 0xFF222222u);
  EXPECT_EQ(PixelAt(hwnd, 50, 50), 0xFF111111u) << "outside the region nothing changed";
  SetLastError(0);
  // The provider does not know this handle, so the call reports failure.
  EXPECT_FALSE(InvalidateRgn(hwnd, reinterpret_cast<HRGN>(static_cast<std::uintptr_t>(0x778)), FALSE));
}

// The window procedure is DefWindowProcW itself, so the default WM_PAINT handling has to begin the
// paint and erase through the class brush. The fake provider writes the brush's number as the
// pixel value, which makes the fill visible.
TEST_F(PaintingTest, DefaultEraseFillsWithTheClassBrush) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(0xFF336699u));
  wc.lpszClassName = u"Brushed";
  ASSERT_NE(RegisterClassExW(&wc), 0);
  const HWND hwnd = CreateWindowExW(0, u"Brushed", u"", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr,
                                    nullptr, nullptr);
  Pump();
  EXPECT_EQ(PixelAt(hwnd, 20, 20), 0xFF336699u);
}

// No provider at all, as before the GDI's is installed.
class WithoutGdiTest : public LoggedWindowTest {
 protected:
  void SetUp() override { plat::SetWindowDcProvider(nullptr); }
  // The provider is shared by the whole process, so the null set here must be replaced before
  // other tests paint.
  void TearDown() override { plat::InstallGdiWindowDcProvider(); }
};

// Validation does not depend on being able to draw: BeginPaint still empties the update region.
// The placeholder DC maps to its window until EndPaint, so code that looks up a window from its DC
// works without a provider.
TEST_F(WithoutGdiTest, PaintingStillValidates) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 50, 50}, WS_POPUP | WS_VISIBLE);
  Pump();
  InvalidateRect(hwnd, nullptr, TRUE);
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(hwnd, &paint);
  EXPECT_NE(dc, nullptr) << "a placeholder DC";
  EXPECT_EQ(plat::WindowOfDc(dc), hwnd);
  EndPaint(hwnd, &paint);
  EXPECT_EQ(plat::WindowOfDc(dc), nullptr) << "released";
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
}

}  // namespace
}  // namespace core_test
