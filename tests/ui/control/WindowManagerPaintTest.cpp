// Painting, checked on the pixels the headless display was given: the
// ordinary path through the back buffer and the off-screen image, overlay
// painters and the repaint outline, the layered path with its clearing and
// alpha repair, buffers after a resize, and printing with child windows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/PixelCanvas.h"
#include "tests/ui/control/WindowManagerProbe.h"
#include "ui/control/testing/WindowManagerTesting.h"

namespace SkinUI::manager_test {
namespace {

// WM_PRINT and WM_PRINTCLIENT flags.
constexpr LPARAM kPrintNonClient = 0x02;
// The print flags are bits and are combined: client and children give 0x14, and with the
// non-client bit 0x16.
constexpr LPARAM kPrintClient = 0x04;
constexpr LPARAM kPrintChildren = 0x10;

using test_support::Canvas;

// The off-screen image's pixel at a client point, 0xRRGGBB.
std::uint32_t OffscreenRgb(CWindowManagerUI& manager, int x, int y) {
  // The acquired context is held just long enough to copy one pixel and is then released. The
  // pixel is read from the copy.
  HDC image = manager.AcquireOffscreenDC();
  // This value has bits above 0xFFFFFF, so it cannot equal an expected 0xRRGGBB colour and the
  // comparison fails visibly.
  if (image == nullptr) return 0xDEADBEEFu;
  Canvas canvas(1, 1);
  BitBlt(canvas.dc(), 0, 0, 1, 1, image, x, y, SRCCOPY);
  manager.ReleaseOffscreenDC();
  return Rgb(canvas.At(0, 0));
}

// A root that remembers the rectangles it was asked to paint.
class RecordingRoot : public ProbeRoot {
 public:
  void Paint(HDC dc, const RECT& paint) override {
    // One entry stands for one walk of the tree, so the length of the list tells how many
    // rectangles were painted separately. Tests clear it after the first paint.
    painted.push_back(paint);
    ProbeRoot::Paint(dc, paint);
  }
  std::vector<RECT> painted;
};

class ManagerPaintTest : public ManagerTest {
 protected:
  // A blue root with a red control a at client (10, 10)-(60, 40) and a
  // green control b at (70, 10)-(120, 40), in a 300 x 200 window.
  void BuildTree(bool layered, bool fill_root = true) {
    CreateManagedWindow();
    // The path is chosen before the root is attached and the first paint is pumped. On return that
    // paint is done, so the display already holds the colours set here.
    manager().SetLayered(layered);
    auto root = std::make_unique<RecordingRoot>();
    // Without a fill the root draws nothing of its own, so on the layered path the area around a
    // and b stays undrawn.
    if (fill_root) root->SetFill(RGB(0, 0, 255));
    a_ = AddProbe(root.get(), "a", RECT{10, 10, 60, 40});
    a_->SetFill(RGB(255, 0, 0));
    b_ = AddProbe(root.get(), "b", RECT{70, 10, 120, 40});
    b_->SetFill(RGB(0, 255, 0));
    // The cast holds because the root handed over was made as a RecordingRoot above.
    root_ = static_cast<RecordingRoot*>(Attach(std::move(root)));
    PumpManaged();
  }

  // A yellow overlay painter over (30, 20)-(90, 30) and the repaint
  // outline, both on; remove the overlay before it goes.
  void AddOverlayAndOutline(ProbeControl& overlay) {
    // The strip crosses a up to x = 60, the gap of root between them, and b from x = 70.
    overlay.SetPosition(RECT{30, 20, 90, 30});
    overlay.SetOverlayFill(RGB(255, 255, 0));
    // A failed ASSERT leaves just this helper, not the test. Callers therefore wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(manager().AddOverlayPainter(&overlay));
    manager().SetShowDirty(true);
  }

  RecordingRoot* root_ = nullptr;
};

TEST_F(ManagerPaintTest, OrdinaryPathPresentsTheWholeTree) {
  BuildTree(false);
  EXPECT_EQ(Rgb(PresentedPixel(window(), 20, 20)), 0xFF0000u);
  EXPECT_EQ(Rgb(PresentedPixel(window(), 100, 30)), 0x00FF00u);
  EXPECT_EQ(Rgb(PresentedPixel(window(), 200, 150)), 0x0000FFu);
  // Painting must also validate the window, because Windows keeps producing WM_PAINT while an
  // update region is left.
  EXPECT_FALSE(GetUpdateRect(window(), nullptr, FALSE));
  // The off-screen image holds the same picture.
  EXPECT_EQ(OffscreenRgb(manager(), 20, 20), 0xFF0000u);
  // The last pixel of the 300 x 200 client, which shows that the image reaches the far corner.
  EXPECT_EQ(OffscreenRgb(manager(), 299, 199), 0x0000FFu);
}

TEST_F(ManagerPaintTest, OverlayPaintersAndTheRepaintOutlineComeAfterTheTree) {
  BuildTree(false);
  ProbeControl overlay(nullptr, "overlay", RECT{0, 0, 0, 0});
  ASSERT_NO_FATAL_FAILURE(AddOverlayAndOutline(overlay));
  InvalidateRect(window(), nullptr, FALSE);
  PumpManaged();
  EXPECT_EQ(Rgb(PresentedPixel(window(), 40, 25)), 0xFFFF00u);
  EXPECT_EQ(Rgb(PresentedPixel(window(), 80, 25)), 0xFFFF00u);
  // Still inside a but below the overlay, which ends at y = 30.
  EXPECT_EQ(Rgb(PresentedPixel(window(), 40, 35)), 0xFF0000u);
  // The whole client area was repainted, so its edge is outlined.
  const COLORREF pen = RGB(220, 0, 0);
  // COLORREF keeps red in its low byte, while the pixels compared here have it on top, so the
  // channels are rearranged: RGB(220, 0, 0) becomes 0xDC0000.
  const std::uint32_t outline = (GetRValue(pen) << 16) | (GetGValue(pen) << 8) | GetBValue(pen);
  EXPECT_EQ(Rgb(PresentedPixel(window(), 0, 100)), outline);
  EXPECT_EQ(Rgb(PresentedPixel(window(), 150, 0)), outline);
  EXPECT_EQ(Rgb(PresentedPixel(window(), 150, 100)), 0x0000FFu);
  // The overlay is a local and must leave the manager before it is destroyed.
  ASSERT_TRUE(manager().RemoveOverlayPainter(&overlay));
}

TEST_F(ManagerPaintTest, OverlaysAndTheOutlineFollowEachPaintedRectangle) {
  BuildTree(false);
  ProbeControl overlay(nullptr, "overlay", RECT{0, 0, 0, 0});
  ASSERT_NO_FATAL_FAILURE(AddOverlayAndOutline(overlay));
  // Meets the overlay in (40, 20)-(80, 30), so part of the overlay's place lies outside the update
  // and must not be painted.
  const RECT across_a_and_b{40, 15, 80, 35};
  const RECT in_root{200, 150, 220, 160};
  InvalidateRect(window(), &across_a_and_b, FALSE);
  InvalidateRect(window(), &in_root, FALSE);
  PumpManaged();
  const COLORREF pen = RGB(220, 0, 0);
  const std::uint32_t outline = (GetRValue(pen) << 16) | (GetGValue(pen) << 8) | GetBValue(pen);
  struct Case {
    POINT at;
    std::uint32_t shown;
  };
  // Right and bottom edges are exclusive, so the last outlined pixels are (79, 34) and (219, 159).
  // The bounds of both updates would be (40, 15)-(220, 160), with bottom row 159. The point (100,
  // 159) lies on that row and would show an outline drawn around the bounds.
  const Case cases[] = {
      {{50, 25}, 0xFFFF00u},   // the overlay, inside the update
      {{35, 25}, 0xFF0000u},   // the overlay's place outside the update: a as painted before
      {{45, 18}, 0xFF0000u},   // a, above the overlay
      {{40, 15}, outline},     // each rectangle is outlined
      {{79, 34}, outline},
      {{200, 150}, outline},
      {{219, 159}, outline},
      {{39, 15}, 0xFF0000u},   // not around them
      {{210, 155}, 0x0000FFu},
      {{100, 159}, 0x0000FFu},  // nor around their bounds
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Rgb(PresentedPixel(window(), c.at.x, c.at.y)), c.shown) << c.at.x << "," << c.at.y;
  }
  ASSERT_TRUE(manager().RemoveOverlayPainter(&overlay));
}

TEST_F(ManagerPaintTest, BackBuffersAreRebuiltAtTheNewSizeAfterAResize) {
  BuildTree(false);
  // Lies wholly outside the first 300 x 200 client, so it can show up only if the buffers have
  // grown.
  ProbeControl* far = AddProbe(root_, "far", RECT{400, 250, 450, 280});
  far->SetFill(RGB(255, 0, 255));
  SetWindowPos(window(), nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PumpManaged();
  EXPECT_EQ(Rgb(PresentedPixel(window(), 420, 260)), 0xFF00FFu);
  EXPECT_EQ(Rgb(PresentedPixel(window(), 480, 150)), 0x0000FFu);
  EXPECT_EQ(Rgb(PresentedPixel(window(), 20, 20)), 0xFF0000u);
  EXPECT_EQ(OffscreenRgb(manager(), 499, 299), 0x0000FFu);
}

TEST_F(ManagerPaintTest, WindowWithoutRootIsOnlyValidated) {
  CreateManagedWindow();
  PumpManaged();
  // With nothing to draw, the update region must still be cleared, or WM_PAINT would keep coming.
  EXPECT_FALSE(GetUpdateRect(window(), nullptr, FALSE));
}

TEST_F(ManagerPaintTest, LayeredPathKeepsBlackTransparentAndMakesOtherColoursOpaque) {
  BuildTree(true, false);
  // a was shown in red by the first paint, so the transparent pixel expected below also proves
  // that the old picture was cleared.
  a_->SetFill(RGB(0, 0, 0));
  InvalidateRect(window(), nullptr, FALSE);
  PumpManaged();
  EXPECT_NE(GetWindowLongW(window(), GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  const auto state = test_support::DisplayState(window());
  ASSERT_TRUE(state.has_value());
  EXPECT_TRUE(state->per_pixel_alpha);
  // Whole 0xAARRGGBB values are compared here, since alpha is the point. GDI fills leave alpha at
  // zero, so drawn black looks the same as an undrawn pixel and stays transparent, while green is
  // made opaque.
  EXPECT_EQ(PresentedPixel(window(), 20, 20), 0x00000000u);  // black drawn without alpha
  EXPECT_EQ(PresentedPixel(window(), 100, 30), 0xFF00FF00u);  // green drawn without alpha
  EXPECT_EQ(PresentedPixel(window(), 200, 150), 0x00000000u);  // never drawn
  EXPECT_FALSE(GetUpdateRect(window(), nullptr, FALSE));
}

TEST_F(ManagerPaintTest, LayeredPathRepaintsOnlyTheUpdateRectangle) {
  BuildTree(true, false);
  ASSERT_EQ(PresentedPixel(window(), 20, 20), 0xFFFF0000u);
  a_->SetFill(RGB(0, 255, 255));
  // b gets a new colour too, but its area is not invalidated, so its yellow must not appear.
  b_->SetFill(RGB(255, 255, 0));
  const RECT only_a{10, 10, 60, 40};
  InvalidateRect(window(), &only_a, FALSE);
  PumpManaged();
  EXPECT_EQ(PresentedPixel(window(), 20, 20), 0xFF00FFFFu);
  // b lies outside the update rectangle: it keeps what it showed.
  EXPECT_EQ(PresentedPixel(window(), 100, 30), 0xFF00FF00u);
  // A pixel cleared to transparent inside the rectangle stays cleared.
  a_->SetFill(RGB(0, 0, 0));
  // The pixel was opaque cyan a moment ago. It has to drop to zero in both colour and alpha.
  InvalidateRect(window(), &only_a, FALSE);
  PumpManaged();
  EXPECT_EQ(PresentedPixel(window(), 20, 20), 0u);
}

TEST_F(ManagerPaintTest, LayeredBuffersFollowAResize) {
  BuildTree(true, false);
  ProbeControl* far = AddProbe(root_, "far", RECT{400, 250, 450, 280});
  far->SetFill(RGB(255, 0, 255));
  SetWindowPos(window(), nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PumpManaged();
  // The size is read from what was presented, so a buffer left at 300 x 200 would be caught even
  // where the sampled pixels agree.
  const test_support::PixelImage presented = test_support::PresentedImage(window());
  ASSERT_FALSE(presented.empty());
  EXPECT_EQ(presented.width, 500);
  EXPECT_EQ(presented.height, 300);
  EXPECT_EQ(PresentedPixel(window(), 420, 260), 0xFFFF00FFu);
  EXPECT_EQ(PresentedPixel(window(), 20, 20), 0xFFFF0000u);
}

TEST_F(ManagerPaintTest, FocusWaitingForLayoutMovesOnlyOnTheLayeredPath) {
  for (bool layered : {false, true}) {
    CreateManagedWindow();
    manager().SetLayered(layered);
    auto root = std::make_unique<ProbeRoot>();
    // Comes first in the tree but is no Tab stop, so the focus has to pass over it.
    AddProbe(root.get(), "plain", RECT{0, 0, 5, 5});
    ProbeControl* stop = AddProbe(root.get(), "stop", RECT{10, 0, 15, 5});
    stop->SetBehavior(kBehaviorTabStop);
    Attach(std::move(root));
    PumpManaged();
    EXPECT_EQ(manager().Focus(), layered ? stop : nullptr) << layered;
    // Both rounds use the same fixture, so the window is taken down by hand. Its user data is
    // zeroed first, so the messages sent during destruction find no pointer there.
    SetWindowLongPtrW(window(), GWLP_USERDATA, 0);
    DestroyWindow(window());
  }
}

// Both paths: false ordinary, true layered.
class ManagerDamageTest : public ManagerPaintTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ManagerDamageTest, TwoSmallUpdatesArePaintedCopiedAndPresentedAndNothingElse) {
  BuildTree(GetParam());
  // The picture after the first paint, kept as the reference for all pixels outside the two
  // updates.
  const test_support::PixelImage before = test_support::PresentedImage(window());
  ASSERT_FALSE(before.empty());
  const int width = before.width;
  const int height = before.height;
  ASSERT_EQ(width, 300) << "client and window coordinates agree";
  ASSERT_EQ(height, 200);
  const auto was = test_support::DisplayState(window());
  ASSERT_TRUE(was.has_value());

  // Every colour changes, so whatever is repainted shows it.
  root_->SetFill(RGB(255, 255, 0));
  a_->SetFill(RGB(0, 255, 255));
  b_->SetFill(RGB(255, 0, 255));
  // Drops the rectangle of the first paint, so that the count below covers just the two updates.
  root_->painted.clear();
  const RECT in_a{20, 20, 30, 30};
  const RECT in_root{200, 150, 220, 160};
  InvalidateRect(window(), &in_a, FALSE);
  InvalidateRect(window(), &in_root, FALSE);
  PumpManaged();

  ASSERT_EQ(root_->painted.size(), 2u) << "each rectangle, not their bounds";
  EXPECT_TRUE(EqualRect(&root_->painted[0], &in_a));
  EXPECT_TRUE(EqualRect(&root_->painted[1], &in_root));
  const auto now = test_support::DisplayState(window());
  ASSERT_TRUE(now.has_value());
  EXPECT_EQ(now->present_count, was->present_count + 2);
  // The areas are 10 x 10 = 100 and 20 x 10 = 200 pixels. Presenting the bounds of both, or the
  // whole client, would give far more.
  EXPECT_EQ(now->presented_pixels - was->presented_pixels, 100u + 200u);
  EXPECT_TRUE(EqualRect(&now->last_present_damage, &in_root));

  // The new colours inside the two rectangles, the old picture everywhere
  // else: on the display and, for the ordinary path, in the off-screen image.
  auto expect_only_the_updates = [&](const char* where, auto colour_at) {
    SCOPED_TRACE(where);
    // Strays are counted and checked once at the end. Of 60000 pixels 59700 lie outside the
    // updates, and a failure for each would drown the log.
    int changed_elsewhere = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const POINT at{x, y};
        const std::uint32_t colour = colour_at(x, y);
        if (PtInRect(&in_a, at)) {
          EXPECT_EQ(colour, 0x00FFFFu) << x << "," << y;
        } else if (PtInRect(&in_root, at)) {
          EXPECT_EQ(colour, 0xFFFF00u) << x << "," << y;
        } else if (colour != Rgb(before.At(x, y))) {
          ++changed_elsewhere;
        }
      }
    }
    EXPECT_EQ(changed_elsewhere, 0);
  };
  const test_support::PixelImage after = test_support::PresentedImage(window());
  ASSERT_EQ(after.width, width);
  ASSERT_EQ(after.height, height);
  expect_only_the_updates("display", [&](int x, int y) { return Rgb(after.At(x, y)); });
  // The off-screen image is compared on the ordinary path only. It is copied to a canvas first, so
  // the context can be released before the pixels are read.
  if (!GetParam()) {
    Canvas image(width, height);
    HDC image_dc = manager().AcquireOffscreenDC();
    ASSERT_NE(image_dc, nullptr);
    BitBlt(image.dc(), 0, 0, width, height, image_dc, 0, 0, SRCCOPY);
    manager().ReleaseOffscreenDC();
    expect_only_the_updates("off-screen image", [&](int x, int y) { return Rgb(image.At(x, y)); });
  }
}

TEST_P(ManagerDamageTest, ThePaintAfterARootLayoutCoversTheWholeClient) {
  BuildTree(GetParam());
  root_->SetFill(RGB(255, 255, 0));
  b_->SetFill(RGB(255, 0, 255));
  root_->painted.clear();
  // Both the root and the manager are told that a layout is due. The update rectangle alone would
  // not reach b or the corner checked below.
  root_->MarkLayoutDirtyForTest();
  manager().MarkLayoutNeeded();
  const RECT small{20, 20, 30, 30};
  InvalidateRect(window(), &small, FALSE);
  PumpManaged();
  ASSERT_EQ(root_->painted.size(), 1u);
  const RECT client{0, 0, 300, 200};
  EXPECT_TRUE(EqualRect(&root_->painted[0], &client));
  // b lies outside the small rectangle, so its new colour shows that the paint was widened.
  EXPECT_EQ(Rgb(PresentedPixel(window(), 100, 30)), 0xFF00FFu);
  EXPECT_EQ(Rgb(PresentedPixel(window(), 299, 199)), 0xFFFF00u);
}

TEST_P(ManagerDamageTest, ARootLayoutKeepsTheBufferUntilTheClientChangesSize) {
  BuildTree(GetParam());
  // Kept just to compare the handle: the same one after a layout means that the buffer was not
  // rebuilt.
  const HBITMAP buffer = WindowManagerTesting::PaintBufferForTest(manager());
  ASSERT_NE(buffer, nullptr);
  b_->SetFill(RGB(255, 0, 255));
  root_->RequestLayout();
  PumpManaged();
  EXPECT_EQ(WindowManagerTesting::PaintBufferForTest(manager()), buffer);
  // The new colour proves that a paint did take place, so the kept buffer is not merely the result
  // of nothing happening.
  EXPECT_EQ(Rgb(PresentedPixel(window(), 100, 30)), 0xFF00FFu);

  SetWindowPos(window(), nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PumpManaged();
  const HBITMAP resized = WindowManagerTesting::PaintBufferForTest(manager());
  ASSERT_NE(resized, nullptr);
  EXPECT_NE(resized, buffer);
  BITMAP made{};
  // Reads the size from the bitmap itself, which must match the new client and not the old one.
  ASSERT_NE(GetObjectW(resized, sizeof made, &made), 0);
  EXPECT_EQ(made.bmWidth, 500);
  EXPECT_EQ(made.bmHeight, 300);
}

TEST_P(ManagerDamageTest, ManyScatteredUpdatesArePaintedAsTheirBounds) {
  BuildTree(GetParam());
  root_->painted.clear();
  for (int i = 0; i < 9; ++i) {
    // The specks do not touch. The last, for i = 8, is (240, 160)-(245, 165), so with the first at
    // the origin the bounds are (0, 0)-(245, 165).
    const RECT speck{i * 30, i * 20, i * 30 + 5, i * 20 + 5};
    InvalidateRect(window(), &speck, FALSE);
  }
  PumpManaged();
  // Two updates are painted one by one in the test above, while nine are merged into one.
  ASSERT_EQ(root_->painted.size(), 1u) << "one walk of the tree, not nine";
  const RECT bounds{0, 0, 245, 165};
  EXPECT_TRUE(EqualRect(&root_->painted[0], &bounds));
}

// Bool() runs each test with false and then true. The name function makes the runs end in Ordinary
// and Layered instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Paths, ManagerDamageTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Layered" : "Ordinary");
                         });

// A child window that paints itself when asked to print.
LRESULT CALLBACK PrintingChildProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PRINT) {
    // A window procedure has no access to the test, so the flags it was given are left on the
    // window as a property.
    SetPropW(hwnd, u"print flags", reinterpret_cast<HANDLE>(lparam));
    RECT client{};
    GetClientRect(hwnd, &client);
    // The child paints from its own (0, 0). It lands at (200, 100) in the picture only if the
    // caller has shifted the context.
    FillPart(reinterpret_cast<HDC>(wparam), client, client, RGB(255, 255, 255));
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

TEST_F(ManagerPaintTest, PrintClientDrawsTheTreeAndTheChildWindowsInPlace) {
  BuildTree(false);
  ASSERT_TRUE(RegisterWindowClass(u"PrintingChild", PrintingChildProc));
  HWND child = CreateWindowExW(0, u"PrintingChild", u"", WS_CHILD | WS_VISIBLE, 200, 100, 50, 40, window(), nullptr,
                               nullptr, nullptr);
  ASSERT_NE(child, nullptr);

  struct Case {
    LPARAM flags;
    std::uint32_t at_child;
  };
  // Without the children flag the child's place shows the blue root, with it the child's white.
  // That round comes last, so the property read below is from it.
  for (const Case& c : {Case{kPrintClient, 0x0000FFu}, Case{kPrintClient | kPrintChildren, 0xFFFFFFu}}) {
    Canvas canvas(300, 200);
    SendMessageW(window(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), c.flags);
    EXPECT_EQ(Rgb(canvas.At(20, 20)), 0xFF0000u) << c.flags;
    EXPECT_EQ(Rgb(canvas.At(210, 110)), c.at_child) << c.flags;
    // The last pixel of the child, which covers (200, 100)-(250, 140). The next check lies just
    // outside it.
    EXPECT_EQ(Rgb(canvas.At(249, 139)), c.at_child) << c.flags;
    EXPECT_EQ(Rgb(canvas.At(251, 141)), 0x0000FFu) << c.flags;
    // Starts at a value that is not expected, so a failed query is noticed. The origin must be
    // back at zero after the children were drawn.
    POINT origin{-1, -1};
    GetWindowOrgEx(canvas.dc(), &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
  }
  // The child was asked for its frame too.
  EXPECT_EQ(reinterpret_cast<LPARAM>(GetPropW(child, u"print flags")), kPrintClient | kPrintChildren | kPrintNonClient);
  // Properties set on a window have to be removed before it is destroyed.
  RemovePropW(child, u"print flags");
}

}  // namespace
}  // namespace SkinUI::manager_test
