// Clip regions: selecting, combining, querying, and every drawing call
// staying inside.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdi.h"

namespace {

using test_support::Canvas;
using GdiTest = test_support::GdiLeakCheckedTest;
using test_support::kPaper;
using test_support::PixelOf;

// Sets up clip regions on a canvas and checks them in two ways: by asking for the clip box and
// region type, and by drawing and looking for changed pixels. The early tests cover how a clip is
// selected, combined, reset and reported under a moved window origin. The last suite selects a
// clip of two separate rectangles and runs a table of drawing calls against it, for both row
// orders. Regions handed to a context are copied, so the tests keep using and finally delete their
// own handles.
class ClipTest : public GdiTest {};

// Returns the clip box in logical units and, if asked, the region type. The box starts at -1 on
// all sides so that a GetClipBox that wrote nothing could not pass for the empty box 0, 0, 0, 0.
RECT ClipBox(HDC dc, int* type = nullptr) {
  RECT box{-1, -1, -1, -1};
  const int result = GetClipBox(dc, &box);
  if (type != nullptr) *type = result;
  return box;
}

void ExpectRect(const RECT& r, LONG left, LONG top, LONG right, LONG bottom) {
  EXPECT_EQ(r.left, left);
  EXPECT_EQ(r.top, top);
  EXPECT_EQ(r.right, right);
  EXPECT_EQ(r.bottom, bottom);
}

TEST_F(ClipTest, ClipBoxIsTheBitmapUntilClippedAndIsLogical) {
  Canvas canvas(8, 6);
  int type = 0;
  ExpectRect(ClipBox(canvas.dc(), &type), 0, 0, 8, 6);
  EXPECT_EQ(type, SIMPLEREGION);

  // The right edge of 20 is cut to the bitmap's width of 8, so a clip never reports more than the
  // surface.
  EXPECT_EQ(IntersectClipRect(canvas.dc(), 2, 1, 20, 4), SIMPLEREGION);
  ExpectRect(ClipBox(canvas.dc()), 2, 1, 8, 4);
  // The clip stays where it is in device units; the box is reported in
  // logical ones.
  SetWindowOrgEx(canvas.dc(), 10, 0, nullptr);
  ExpectRect(ClipBox(canvas.dc()), 12, 1, 18, 4);
  // IntersectClipRect takes logical coordinates.
  EXPECT_EQ(IntersectClipRect(canvas.dc(), 14, 0, 30, 30), SIMPLEREGION);
  // Logical 14 to 30 is device 4 to 20. Intersected with the clip's device columns 2 to 8 this
  // leaves 4 to 8, reported as 14 to 18; rows 1 to 4 are unaffected.
  ExpectRect(ClipBox(canvas.dc()), 14, 1, 18, 4);
  // Logical 0 to 1 is device -10 to -9, which misses the clip altogether. The empty clip is then
  // reported as all zeros, without the origin of 10 added.
  EXPECT_EQ(IntersectClipRect(canvas.dc(), 0, 0, 1, 1), NULLREGION);
  ExpectRect(ClipBox(canvas.dc(), &type), 0, 0, 0, 0);
  EXPECT_EQ(type, NULLREGION);
}

TEST_F(ClipTest, SelectingCopiesTheRegion) {
  Canvas canvas(4, 4);
  HRGN region = CreateRectRgn(1, 1, 3, 3);
  EXPECT_EQ(SelectClipRgn(canvas.dc(), region), SIMPLEREGION);
  // Moving and deleting the region after the selection must not reach the clip, which is the
  // context's own copy.
  OffsetRgn(region, 10, 10);
  DeleteObject(region);
  ExpectRect(ClipBox(canvas.dc()), 1, 1, 3, 3);
  // A null region removes the clip, so the box grows back to the whole bitmap.
  EXPECT_EQ(SelectClipRgn(canvas.dc(), nullptr), SIMPLEREGION);
  ExpectRect(ClipBox(canvas.dc()), 0, 0, 4, 4);
}

struct ExtSelectCase {
  const char* name;
  bool clipped_first;  // to 0,0 - 4,4 before the call
  int mode;
  // The region type expected back from ExtSelectClipRgn; the box below is only the bounds, so the
  // two together tell a rectangle from a shape with a piece missing.
  int type;
  RECT box;
};

void PrintTo(const ExtSelectCase& c, std::ostream* os) { *os << c.name; }

class ExtSelectClipTest : public ClipTest, public ::testing::WithParamInterface<ExtSelectCase> {};

TEST_P(ExtSelectClipTest, CombinesWithTheClipOrTheWholeBitmap) {
  const ExtSelectCase& c = GetParam();
  Canvas canvas(10, 10);
  if (c.clipped_first) IntersectClipRect(canvas.dc(), 0, 0, 4, 4);
  HRGN region = CreateRectRgn(2, 2, 6, 6);
  EXPECT_EQ(ExtSelectClipRgn(canvas.dc(), region, c.mode), c.type);
  ExpectRect(ClipBox(canvas.dc()), c.box.left, c.box.top, c.box.right, c.box.bottom);
  DeleteObject(region);
}

// The region is always 2, 2 - 6, 6, and with no clip set the bitmap's full 10 by 10 takes the
// clip's place. OrWithClip joins two overlapping squares into a stepped shape, hence COMPLEXREGION
// with bounds 0, 0 - 6, 6. DiffWithoutClip punches a hole and DiffWithClip cuts off a corner, so
// in both the bounds stay as they were while the type changes.
INSTANTIATE_TEST_SUITE_P(Modes, ExtSelectClipTest,
                         ::testing::Values(ExtSelectCase{"AndWithoutClip", false, RGN_AND, SIMPLEREGION, {2, 2, 6, 6}},
                                           ExtSelectCase{"AndWithClip", true, RGN_AND, SIMPLEREGION, {2, 2, 4, 4}},
                                           ExtSelectCase{"OrWithoutClip", false, RGN_OR, SIMPLEREGION, {0, 0, 10, 10}},
                                           ExtSelectCase{"OrWithClip", true, RGN_OR, COMPLEXREGION, {0, 0, 6, 6}},
                                           ExtSelectCase{"DiffWithoutClip", false, RGN_DIFF, COMPLEXREGION,
                                                         {0, 0, 10, 10}},
                                           ExtSelectCase{"DiffWithClip", true, RGN_DIFF, COMPLEXREGION, {0, 0, 4, 4}},
                                           ExtSelectCase{"Copy", true, RGN_COPY, SIMPLEREGION, {2, 2, 6, 6}}),
                         [](const ::testing::TestParamInfo<ExtSelectCase>& info) { return info.param.name; });

TEST_F(ClipTest, ExtSelectRefusesANullRegionExceptForCopy) {
  Canvas canvas(4, 4);
  IntersectClipRect(canvas.dc(), 0, 0, 2, 2);
  // The failed call must leave the earlier clip in place, which the next check confirms.
  EXPECT_EQ(ExtSelectClipRgn(canvas.dc(), nullptr, RGN_AND), ERROR);
  ExpectRect(ClipBox(canvas.dc()), 0, 0, 2, 2);
  EXPECT_EQ(ExtSelectClipRgn(canvas.dc(), nullptr, RGN_COPY), SIMPLEREGION);
  ExpectRect(ClipBox(canvas.dc()), 0, 0, 4, 4);
}

// The scoped clip of the renderer: remember the clip box, narrow with AND,
// put the remembered box back.
TEST_F(ClipTest, NarrowingAndRestoringTheClipBox) {
  Canvas canvas(10, 10);
  IntersectClipRect(canvas.dc(), 1, 1, 9, 9);
  // No origin is set, so the logical box equals the device rectangle that SelectClipRgn expects.
  // Saving only the box is enough here because the clip is a single rectangle.
  RECT before = ClipBox(canvas.dc());
  HRGN saved = CreateRectRgnIndirect(&before);
  HRGN narrow = CreateRectRgn(3, 3, 5, 5);
  ExtSelectClipRgn(canvas.dc(), narrow, RGN_AND);
  ExpectRect(ClipBox(canvas.dc()), 3, 3, 5, 5);
  SelectClipRgn(canvas.dc(), saved);
  ExpectRect(ClipBox(canvas.dc()), 1, 1, 9, 9);
  DeleteObject(saved);
  DeleteObject(narrow);
}

// Each call covers the whole canvas; only the two clip boxes may change.
struct DrawCase {
  const char* name;
  // Receives the clipped canvas's context and that of a 3 by 3 source, which calls without a
  // source ignore.
  std::function<void(HDC dc, HDC source)> draw;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class EveryCallHonoursTheClipTest : public ClipTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(EveryCallHonoursTheClipTest, ChangesOnlyClippedPixels) {
  for (const bool bottom_up : {false, true}) {
    SCOPED_TRACE(bottom_up ? "bottom-up" : "top-down");
    Canvas canvas(9, 7, bottom_up);
    Canvas source(3, 3);
    // The colour bytes 0x40, 0x20 and 0x10 are all below the alpha byte 0x80, as premultiplied
    // pixels must be for AlphaBlend with AC_SRC_ALPHA.
    source.Fill(0x80402010);
    HRGN left = CreateRectRgn(1, 1, 3, 3);
    HRGN right = CreateRectRgn(5, 2, 8, 6);
    // The union goes into left, which serves as both the clip and the reference for the pixel
    // checks. Columns 3 and 4 lie between the two rectangles, so drawing that only respected the
    // bounding box would fail.
    CombineRgn(left, left, right, RGN_OR);
    ASSERT_EQ(SelectClipRgn(canvas.dc(), left), COMPLEXREGION);
    SetStretchBltMode(canvas.dc(), HALFTONE);
    GetParam().draw(canvas.dc(), source.dc());
    int changed_inside = 0;
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 9; ++x) {
        const bool inside = PtInRegion(left, x, y);
        if (!inside) {
          EXPECT_EQ(canvas.At(x, y), kPaper) << "outside the clip at " << x << "," << y;
        }
        if (inside && canvas.At(x, y) != kPaper) ++changed_inside;
      }
    }
    // Full coverage is not required, because some calls leave gaps. BitBlt, with its source offset
    // of -3, -2, reaches only columns 3 to 5 and rows 2 to 4, which meet the clip in column 5
    // alone.
    EXPECT_GT(changed_inside, 0) << "the call drew nothing at all";
    DeleteObject(left);
    DeleteObject(right);
  }
}

// The old pen goes back before the new one is deleted, since a pen still selected into a context
// cannot be deleted and would leak.
void WithPen(HDC dc, int width, const std::function<void()>& draw) {
  HPEN pen = CreatePen(PS_SOLID, width, RGB(1, 1, 1));
  HGDIOBJ old = SelectObject(dc, pen);
  draw();
  SelectObject(dc, old);
  DeleteObject(pen);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, EveryCallHonoursTheClipTest,
    ::testing::Values(
        DrawCase{"FillRect",
                 [](HDC dc, HDC) {
                   RECT all{0, 0, 9, 7};
                   FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
                 }},
        DrawCase{"ExtTextOutOpaque",
                 [](HDC dc, HDC) {
                   RECT all{0, 0, 9, 7};
                   // With no text and a length of zero, only the opaque rectangle is drawn.
                   ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
                 }},
        DrawCase{"BitBlt", [](HDC dc, HDC source) { BitBlt(dc, 0, 0, 9, 7, source, -3, -2, SRCCOPY); }},
        DrawCase{"StretchBlt", [](HDC dc, HDC source) { StretchBlt(dc, 0, 0, 9, 7, source, 0, 0, 3, 3, SRCCOPY); }},
        DrawCase{"AlphaBlend",
                 [](HDC dc, HDC source) {
                   // Constant alpha 200 applies on top of the alpha of each source pixel.
                   AlphaBlend(dc, 0, 0, 9, 7, source, 0, 0, 3, 3, BLENDFUNCTION{AC_SRC_OVER, 0, 200, AC_SRC_ALPHA});
                 }},
        DrawCase{"GradientFill",
                 [](HDC dc, HDC) {
                   // TRIVERTEX colour channels are 16 bits wide with the 8-bit level in the high
                   // byte, so 0xFF00 is full intensity.
                   TRIVERTEX v[] = {{0, 0, 0, 0, 0, 0}, {9, 7, 0xFF00, 0xFF00, 0xFF00, 0xFF00}};
                   // These are indices into v: vertex 0 is the upper left corner, vertex 1 the
                   // lower right.
                   GRADIENT_RECT r{0, 1};
                   GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_V);
                 }},
        DrawCase{"Lines",
                 [](HDC dc, HDC) {
                   WithPen(dc, 1, [dc] {
                     for (int y = 0; y < 7; ++y) {
                       // The lines start left of the canvas and end right of it, and the lower
                       // ones also run out through the bottom, so both the clip and the surface
                       // edge are crossed.
                       MoveToEx(dc, -1, y, nullptr);
                       LineTo(dc, 10, y + 3);
                     }
                   });
                 }},
        DrawCase{"WideLine",
                 [](HDC dc, HDC) {
                   // Five pixels wide around row 3, the line is thick enough to pass through both
                   // clip rectangles.
                   WithPen(dc, 5, [dc] {
                     MoveToEx(dc, 0, 3, nullptr);
                     LineTo(dc, 9, 3);
                   });
                 }},
        DrawCase{"Rectangle", [](HDC dc, HDC) { WithPen(dc, 2, [dc] { Rectangle(dc, 0, 0, 9, 7); }); }},
        DrawCase{"RoundRect", [](HDC dc, HDC) { WithPen(dc, 1, [dc] { RoundRect(dc, 0, 0, 9, 7, 4, 4); }); }}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

}  // namespace
