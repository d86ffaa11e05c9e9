// Window contexts: drawing at the client origin inside the visible region,
// and the damage reported on release.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gdi/gdi_access.h"
#include "gdi/window_surface.h"
#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdi.h"

namespace {

using GdiTest = test_support::GdiLeakCheckedTest;

// Opaque black. GDI fills leave alpha 0, so a black fill gives 0x00000000 and can still be told
// from an untouched pixel.
constexpr std::uint32_t kBlank = 0xFF000000;

struct Release {
  HDC dc;
  HWND window;
  plat::Box damage;
};

// Keeps the releases in the order they arrive, so a test can check how many there were as well as
// their contents.
class RecordingOwner : public plat::WindowDCOwner {
 public:
  void OnWindowDCReleased(HDC dc, HWND window, const plat::Box& damage) override {
    releases.push_back({dc, window, damage});
  }
  std::vector<Release> releases;
};

// A 10 x 6 window surface whose client area starts at (2, 1) and whose
// visible part is the client area less a child at client (4, 0) - (8, 2).
class WindowDcTest : public GdiTest {
 protected:
  // The surface points into the storage of pixels_, so the vector must not be resized while a
  // context uses it. The second 10 is the row stride, in pixels.
  WindowDcTest() : pixels_(10 * 6, kBlank) {
    surface_ = {pixels_.data(), 10, 6, 10, false};
  }
  // The visible boxes are in client coordinates: rows 0 and 1 stop at column 4 where the child
  // begins, and rows 2 to 4 run the full 8 columns. Each call makes a new context on the same
  // surface with the same owner.
  HDC MakeDc() {
    const std::vector<plat::Box> visible = {{0, 0, 4, 2}, {0, 2, 8, 5}};
    return plat::CreateWindowDC({&surface_, {2, 1}, visible, &owner_, window_});
  }
  // Takes surface coordinates, not client ones: client (0, 0) is At(2, 1).
  std::uint32_t At(int x, int y) const { return pixels_[y * 10 + x]; }

  std::vector<std::uint32_t> pixels_;
  plat::Surface surface_;
  RecordingOwner owner_;
  HWND window_ = reinterpret_cast<HWND>(0x1234);
};

TEST_F(WindowDcTest, DrawsAtTheClientOriginInsideTheVisibleRegion) {
  HDC dc = MakeDc();
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(plat::WindowOfDC(dc), window_);
  // Larger than the surface on every side, so only the visible region limits the fill.
  RECT everything{-50, -50, 50, 50};
  FillRect(dc, &everything, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 10; ++x) {
      const int cx = x - 2, cy = y - 1;  // client coordinates
      // The 8 x 5 client area without the child's corner. Surface (6, 1) is client (4, 0) and must
      // stay blank, while (6, 3) is client (4, 2) and turns white.
      const bool visible = cx >= 0 && cx < 8 && cy >= 0 && cy < 5 && !(cx >= 4 && cy < 2);
      EXPECT_EQ(At(x, y), visible ? 0x00FFFFFFu : kBlank) << x << "," << y;
    }
  }
  RECT box{};
  // Two boxes of different widths cannot form one rectangle, hence COMPLEXREGION. The bounds come
  // back in client coordinates, so the right edge is 8 and not 10.
  EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
  EXPECT_EQ(box.right, 8);
  EXPECT_EQ(box.bottom, 5);
  EXPECT_TRUE(plat::ReleaseWindowDC(dc));
}

TEST_F(WindowDcTest, ReleaseReportsWhatTheDrawingChanged) {
  HDC dc = MakeDc();
  // A second context is released while the first is still open. Its release is reported too, with
  // empty damage, and becomes releases[0].
  ASSERT_TRUE(plat::ReleaseWindowDC(MakeDc()));  // nothing drawn
  // Two single pixels far apart. The damage is one box around both, so it also takes in pixels
  // that were not drawn.
  RECT a{0, 3, 1, 4};
  RECT b{6, 4, 7, 5};
  FillRect(dc, &a, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  FillRect(dc, &b, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ASSERT_TRUE(plat::ReleaseWindowDC(dc));
  ASSERT_EQ(owner_.releases.size(), 2u);
  EXPECT_TRUE(owner_.releases[0].damage.IsEmpty());
  EXPECT_EQ(owner_.releases[1].dc, dc);
  EXPECT_EQ(owner_.releases[1].window, window_);
  // Surface coordinates: client (0, 3) - (7, 5) moved by the origin.
  EXPECT_EQ(owner_.releases[1].damage, (plat::Box{2, 4, 9, 6}));
  EXPECT_FALSE(plat::ReleaseWindowDC(dc)) << "released twice";
}

TEST_F(WindowDcTest, ClipIsRelativeToTheClientAndNarrowsTheVisibleRegion) {
  HDC dc = MakeDc();
  // Row 0 is visible only up to column 4, so columns 3 to 5 of the clip shrink to client (3, 0),
  // which is surface (5, 1).
  HRGN region = CreateRectRgn(3, 0, 6, 1);  // partly under the child
  SelectClipRgn(dc, region);
  RECT everything{0, 0, 8, 5};
  FillRect(dc, &everything, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(At(5, 1), 0u);       // client (3, 0)
  EXPECT_EQ(At(6, 1), kBlank);   // client (4, 0): the child's
  EXPECT_EQ(At(5, 2), kBlank);   // below the clip
  // SelectClipRgn works on a copy of the region, so the handle can be deleted while the context is
  // still in use.
  DeleteObject(region);
  plat::ReleaseWindowDC(dc);
}

TEST_F(WindowDcTest, IsNeitherDeletedNorGivenABitmap) {
  HDC dc = MakeDc();
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
  ASSERT_NE(memory, nullptr);
  // The refusal leaves the bitmap unselected, which the memory context below relies on, since a
  // bitmap can be in only one context at a time.
  EXPECT_EQ(SelectObject(dc, bitmap), nullptr);
  EXPECT_FALSE(DeleteDC(dc));
  // Copying out of the window works like any other source.
  HGDIOBJ old = SelectObject(memory, bitmap);
  // Written straight into surface (2, 1), which is client (0, 0), the point BitBlt reads. The odd
  // top byte shows that the copy carries all 32 bits.
  pixels_[1 * 10 + 2] = 0x11223344;
  ASSERT_TRUE(BitBlt(memory, 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
  const plat::Surface* copy = plat::SurfaceOfDC(memory);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Row(0)[0], 0x11223344u);
  // The old bitmap goes back first, because a bitmap cannot be deleted while it is selected into a
  // context.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EXPECT_TRUE(plat::ReleaseWindowDC(dc));
  // This handle never was a window context and has already been deleted, so the release must fail.
  EXPECT_FALSE(plat::ReleaseWindowDC(memory));
}

}  // namespace
