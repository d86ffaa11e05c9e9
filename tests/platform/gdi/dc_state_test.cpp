// Memory contexts, selecting objects, the state stack and handle checks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdi.h"

namespace {

using test_support::Canvas;
using GdiTest = test_support::GdiLeakCheckedTest;
using test_support::kPaper;
using test_support::PixelOf;

// Exercises the bookkeeping around a memory context: which objects it holds, what SaveDC and
// RestoreDC keep, and how handles are checked. The tests select and swap objects, then read the
// outcome from return values, getters or drawn pixels. One rule runs through them: an object
// counts as in use while a context or one of its saved states holds it, so it has to be swapped
// out before it can be deleted. The fixture's leak check makes that cleanup order part of each
// test.
class DcStateTest : public GdiTest {};

TEST_F(DcStateTest, NewMemoryContextHoldsAOneByOnePlaceholder) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 3);
  HGDIOBJ placeholder = SelectObject(dc, bitmap);
  ASSERT_NE(placeholder, nullptr);
  BITMAP info{};
  // For a bitmap, GetObjectW returns the number of bytes written, so the size doubles as proof
  // that the handle really is a bitmap.
  ASSERT_EQ(GetObjectW(placeholder, sizeof(info), &info), static_cast<int>(sizeof(info)));
  EXPECT_EQ(info.bmWidth, 1);
  EXPECT_EQ(info.bmHeight, 1);
  // Putting the placeholder back releases the 4 by 3 bitmap; without this step the DeleteObject
  // below would be refused.
  EXPECT_EQ(SelectObject(dc, placeholder), bitmap);
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(DcStateTest, SelectObjectReturnsThePreviousObjectOfEachKind) {
  Canvas canvas(2, 2);
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));

  // The first selection of each kind gives back the stock default. That handle is kept to be
  // selected again at the end, which frees the test's own object for deletion.
  HGDIOBJ default_pen = SelectObject(canvas.dc(), red);
  EXPECT_EQ(default_pen, GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(canvas.dc(), blue), red);
  EXPECT_EQ(SelectObject(canvas.dc(), default_pen), blue);

  HGDIOBJ default_brush = SelectObject(canvas.dc(), green);
  EXPECT_EQ(default_brush, GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(canvas.dc(), default_brush), green);

  LOGFONTW record{};
  // A negative height asks for a character height rather than a cell height; the zeroed fields
  // leave the rest to the font mapper.
  record.lfHeight = -12;
  HFONT font = CreateFontIndirectW(&record);
  HGDIOBJ default_font = SelectObject(canvas.dc(), font);
  EXPECT_EQ(default_font, GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(SelectObject(canvas.dc(), default_font), font);

  EXPECT_TRUE(DeleteObject(red));
  EXPECT_TRUE(DeleteObject(blue));
  EXPECT_TRUE(DeleteObject(green));
  EXPECT_TRUE(DeleteObject(font));
}

// A context holds no font of its own until one is selected; what it had is
// the stock system font, also once RestoreDC has brought that state back.
TEST_F(DcStateTest, TheFontAContextStartsWithIsTheStockSystemFont) {
  Canvas canvas(2, 2);
  LOGFONTW record{};
  record.lfHeight = -12;
  HFONT font = CreateFontIndirectW(&record);
  // The level is saved before any font is selected, so restoring it has to bring back the default
  // and let go of the new font.
  const int depth = SaveDC(canvas.dc());
  SelectObject(canvas.dc(), font);
  ASSERT_TRUE(RestoreDC(canvas.dc(), depth));
  HGDIOBJ previous = SelectObject(canvas.dc(), font);
  EXPECT_EQ(previous, GetStockObject(SYSTEM_FONT));
  LOGFONTW described{};
  ASSERT_EQ(GetObjectW(previous, sizeof described, &described), static_cast<int>(sizeof described));
  EXPECT_EQ(std::u16string(described.lfFaceName), u"System");
  EXPECT_TRUE(DeleteObject(previous)) << "stock objects are never deleted, and say so";
  // The stock font must still be selectable after the successful DeleteObject, which shows that
  // the call left it alone.
  EXPECT_EQ(SelectObject(canvas.dc(), previous), font);
  EXPECT_TRUE(DeleteObject(font));
}

TEST_F(DcStateTest, ABitmapIsSelectedIntoOneContextAtATime) {
  Canvas first(2, 2);
  HDC second = CreateCompatibleDC(nullptr);

  // The canvas keeps its bitmap selected in its own context, so the second context is refused with
  // null.
  EXPECT_EQ(SelectObject(second, first.bitmap()), nullptr);
  // The refusal left the second context drawing into its placeholder.
  RECT all{0, 0, 2, 2};
  FillRect(second, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(first.At(0, 0), kPaper);

  // Once the first context lets go, the second may take it.
  HDC third = CreateCompatibleDC(nullptr);
  // A bitmap is needed to push the shared one out of the first context, since a context gives up a
  // bitmap only in exchange for another.
  HBITMAP own = CreateCompatibleBitmap(third, 1, 1);
  HGDIOBJ given_back = SelectObject(first.dc(), own);
  EXPECT_EQ(given_back, first.bitmap());
  HGDIOBJ placeholder = SelectObject(second, first.bitmap());
  EXPECT_NE(placeholder, nullptr);
  FillRect(second, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // The black fill now reaches the shared bitmap: all four bytes are zero, alpha included.
  EXPECT_EQ(first.At(1, 1), 0u);

  // The order matters. The second context must release the shared bitmap before the first can take
  // it back, and only that exchange frees own for deletion.
  SelectObject(second, placeholder);
  SelectObject(first.dc(), first.bitmap());
  DeleteObject(own);
  DeleteDC(third);
  DeleteDC(second);
}

TEST_F(DcStateTest, ObjectsInUseCannotBeDeleted) {
  Canvas canvas(2, 2);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  HGDIOBJ old_pen = SelectObject(canvas.dc(), pen);
  HGDIOBJ old_brush = SelectObject(canvas.dc(), brush);

  // All three objects are currently selected, so each deletion is refused and the objects stay
  // usable.
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(canvas.bitmap()));

  // Held only by a saved state: still in use until that state is gone.
  ASSERT_EQ(SaveDC(canvas.dc()), 1);
  SelectObject(canvas.dc(), old_pen);
  SelectObject(canvas.dc(), old_brush);
  // The pen is no longer the current one, but saved level 1 still refers to it.
  EXPECT_FALSE(DeleteObject(pen));
  // Restoring makes the pen and brush current again, so they must be swapped out a second time
  // before the deletions can succeed.
  ASSERT_TRUE(RestoreDC(canvas.dc(), -1));
  SelectObject(canvas.dc(), old_pen);
  SelectObject(canvas.dc(), old_brush);

  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(DcStateTest, StockObjectsSurviveDeleteObject) {
  HGDIOBJ black = GetStockObject(BLACK_BRUSH);
  EXPECT_TRUE(DeleteObject(black));
  Canvas canvas(1, 1);
  RECT all{0, 0, 1, 1};
  // Fills through the same handle after its deletion was reported as successful, proving that the
  // brush still works.
  EXPECT_TRUE(FillRect(canvas.dc(), &all, static_cast<HBRUSH>(black)));
  EXPECT_EQ(canvas.At(0, 0), 0u);
}

TEST_F(DcStateTest, DeletingAContextLetsGoOfItsBitmap) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
  SelectObject(dc, bitmap);
  // The bitmap is now held twice, by the current state and by the saved one. Deleting the context
  // has to release both, or the next context could not select it.
  ASSERT_EQ(SaveDC(dc), 1);
  EXPECT_TRUE(DeleteDC(dc));
  HDC other = CreateCompatibleDC(nullptr);
  HGDIOBJ placeholder = SelectObject(other, bitmap);
  EXPECT_NE(placeholder, nullptr);
  SelectObject(other, placeholder);
  EXPECT_TRUE(DeleteObject(bitmap));
  DeleteDC(other);
}

TEST_F(DcStateTest, StaleAndMadeUpHandlesFindNothing) {
  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  ASSERT_TRUE(DeleteObject(brush));
  // A new object may reuse the slot; the old handle must not reach it.
  HBRUSH reuse = CreateSolidBrush(RGB(7, 7, 7));
  Canvas canvas(1, 1);
  RECT all{0, 0, 1, 1};
  // The stale handle must fail rather than paint with the newer brush, and the paper pixel
  // confirms that nothing was drawn.
  EXPECT_FALSE(FillRect(canvas.dc(), &all, brush));
  EXPECT_EQ(canvas.At(0, 0), kPaper);
  EXPECT_FALSE(DeleteObject(brush));

  EXPECT_EQ(SelectObject(canvas.dc(), reinterpret_cast<HGDIOBJ>(0x12345678)), nullptr);
  EXPECT_FALSE(DeleteDC(reinterpret_cast<HDC>(reuse)));  // a brush is not a context
  HRGN region = CreateRectRgn(0, 0, 1, 1);
  // A live handle of the wrong kind is refused too: a region does not pass as a brush.
  EXPECT_FALSE(FillRect(canvas.dc(), &all, reinterpret_cast<HBRUSH>(region)));
  EXPECT_EQ(canvas.At(0, 0), kPaper);
  EXPECT_FALSE(DeleteObject(canvas.dc()));  // contexts go with DeleteDC

  DeleteObject(region);
  DeleteObject(reuse);
}

// Three saved states that differ in background colour; the current one is 4.
struct RestoreCase {
  // Positive values name a level counted from 1; negative ones count back from the latest save.
  int argument;
  BOOL result;
  COLORREF colour_after;
  int depth_after;
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << "RestoreDC(" << c.argument << ")"; }

class RestoreDcTest : public DcStateTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreDcTest, RestoresTheNamedLevel) {
  const RestoreCase& c = GetParam();
  HDC dc = CreateCompatibleDC(nullptr);
  // Level n is saved while the background colour is n, so the colour read after a restore
  // identifies the level that came back.
  for (COLORREF colour = 1; colour <= 3; ++colour) {
    SetBkColor(dc, colour);
    ASSERT_EQ(SaveDC(dc), static_cast<int>(colour));
  }
  SetBkColor(dc, 4);
  EXPECT_EQ(RestoreDC(dc, c.argument), c.result);
  EXPECT_EQ(GetBkColor(dc), c.colour_after);
  // The next save lands one above the depth that is left.
  EXPECT_EQ(SaveDC(dc), c.depth_after + 1);
  DeleteDC(dc);
}

// With three levels saved, -2 means level 3 - 2 + 1 = 2: colour 2 returns, levels 2 and 3 are
// dropped and depth 1 is left. The arguments 0, 4 and -4 name no level, so they fail and leave
// colour 4 and depth 3 unchanged.
INSTANTIATE_TEST_SUITE_P(Levels, RestoreDcTest,
                         ::testing::Values(RestoreCase{-1, TRUE, 3, 2}, RestoreCase{-2, TRUE, 2, 1},
                                           RestoreCase{-3, TRUE, 1, 0}, RestoreCase{1, TRUE, 1, 0},
                                           RestoreCase{2, TRUE, 2, 1}, RestoreCase{3, TRUE, 3, 2},
                                           RestoreCase{0, FALSE, 4, 3}, RestoreCase{4, FALSE, 4, 3},
                                           RestoreCase{-4, FALSE, 4, 3}));

TEST_F(DcStateTest, RestoreBringsBackObjectsOriginsPositionAndClip) {
  Canvas canvas(4, 1);
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ old_pen = SelectObject(canvas.dc(), red);
  MoveToEx(canvas.dc(), 0, 0, nullptr);
  IntersectClipRect(canvas.dc(), 0, 0, 2, 1);
  ASSERT_EQ(SaveDC(canvas.dc()), 1);

  // From here each saved item is changed: pen, window origin, current position and clip. A restore
  // that missed one would show in the checks below.
  SelectObject(canvas.dc(), old_pen);
  SetWindowOrgEx(canvas.dc(), 5, 5, nullptr);
  MoveToEx(canvas.dc(), 3, 3, nullptr);
  SelectClipRgn(canvas.dc(), nullptr);
  ASSERT_TRUE(RestoreDC(canvas.dc(), 1));

  POINT origin{-1, -1};
  GetWindowOrgEx(canvas.dc(), &origin);
  EXPECT_EQ(origin.x, 0);
  // Red from the restored position (0, 0), clipped to the first two pixels.
  LineTo(canvas.dc(), 4, 0);
  // One line tests several items at once: a lost pen would change the colour, a lost position
  // would move the line off the row, and a lost clip would give rrrr.
  EXPECT_EQ(canvas.Picture({{kPaper, '.'}, {PixelOf(RGB(255, 0, 0)), 'r'}}), "\nrr..");

  // The restore made red current again, so it has to be swapped out before it is deleted.
  SelectObject(canvas.dc(), old_pen);
  DeleteObject(red);
}

TEST_F(DcStateTest, ModeAndColourSettersReturnThePreviousValue) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  // An unknown mode returns 0 and leaves the previous mode in force, as the getter shows.
  EXPECT_EQ(SetBkMode(dc, 7), 0);
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  EXPECT_EQ(SetStretchBltMode(dc, HALFTONE), BLACKONWHITE);
  EXPECT_EQ(SetStretchBltMode(dc, 0), 0);
  EXPECT_EQ(GetStretchBltMode(dc), HALFTONE);
  EXPECT_EQ(SetBkColor(dc, RGB(1, 2, 3)), RGB(255, 255, 255));
  EXPECT_EQ(SetTextColor(dc, RGB(4, 5, 6)), RGB(0, 0, 0));
  EXPECT_EQ(GetTextColor(dc), RGB(4, 5, 6));
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  DeleteDC(dc);
  // The handle is dead after DeleteDC, so the setter reports CLR_INVALID instead of a previous
  // colour.
  EXPECT_EQ(SetBkColor(dc, 0), CLR_INVALID);
}

}  // namespace
