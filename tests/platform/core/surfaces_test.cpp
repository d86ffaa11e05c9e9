// Ordinary windows through the real GDI: what they paint is what the display
// gets, child windows draw only where they show, the class brush erases,
// and presenting copies only what was painted.
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/PixelImage.h"
#include "tests/support/PresentedPixels.h"

namespace core_test {
namespace {

using namespace test_support;

using SurfaceTest = LoggedWindowTest;

// Lets windows paint and reads the result back, either in window coordinates from what one window
// presented or in screen coordinates from the composed screen. Setting a paint colour does not
// show by itself: the tests invalidate and then force or pump a paint before they look. Two
// parameterised suites cover the class brush and the clipping styles, and the last test measures
// how much was copied from the growth of a running pixel count. COLORREF keeps red in its lowest
// byte while the pixels read as 0xRRGGBB, so expected colours pass through PixelOf.
constexpr COLORREF kRed = RGB(220, 20, 20);
constexpr COLORREF kGreen = RGB(20, 200, 20);
constexpr COLORREF kBlue = RGB(20, 20, 220);
constexpr COLORREF kGrey = RGB(90, 90, 90);

TEST_F(SurfaceTest, AnOrdinaryWindowPresentsWhatItPainted) {
  const HWND framed = CreatePaintedWindow(RECT{300, 200, 500, 350}, kRed, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Pump();
  RECT client{};
  GetClientRect(framed, &client);
  POINT origin{0, 0};
  ClientToScreen(framed, &origin);
  // Turns the client's screen origin into an offset within the window, which was placed at (300,
  // 200).
  const int left = origin.x - 300;
  const int top = origin.y - 200;
  EXPECT_EQ(Rgb(PresentedWindowPixel(framed, left, top)), PixelOf(kRed)) << "the client area's corner";
  // The client's right and bottom are exclusive, so the last painted pixel lies one before them.
  EXPECT_EQ(Rgb(PresentedWindowPixel(framed, left + client.right - 1, top + client.bottom - 1)), PixelOf(kRed));
  EXPECT_EQ(Rgb(PresentedWindowPixel(framed, 0, 0)), 0u) << "no frame is drawn";
  EXPECT_EQ(ScreenPixel(origin.x + 10, origin.y + 10), PixelOf(kRed));
  // One pixel up and left of the window's corner.
  EXPECT_EQ(ScreenPixel(299, 199), 0u) << "the desktop";

  // Painting again replaces what shows.
  SetPaintColour(framed, kBlue);
  InvalidateRect(framed, nullptr, FALSE);
  // Sends WM_PAINT directly, so the new colour is presented without pumping the queue.
  UpdateWindow(framed);
  EXPECT_EQ(ScreenPixel(origin.x + 10, origin.y + 10), PixelOf(kBlue));
}

struct BrushCase {
  const char* name;
  // A plain function pointer, so the brush is made while the test runs and not when the parameter
  // list is built.
  HBRUSH (*make)();  // null: no brush
  // True just for the brush the case creates; system brushes and colour indices are not the test's
  // to delete.
  bool delete_after;
  std::uint32_t expected;
};

class ClassBrushTest : public LoggedWindowTest, public ::testing::WithParamInterface<BrushCase> {};

TEST_P(ClassBrushTest, APlainWindowShowsItsClassBrush) {
  const BrushCase& c = GetParam();
  HBRUSH brush = c.make ? c.make() : nullptr;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  // No test code handles WM_PAINT or WM_ERASEBKGND here, so whatever colour appears comes from the
  // default procedure and the class brush.
  wc.lpfnWndProc = DefWindowProcW;
  wc.hbrBackground = brush;
  wc.lpszClassName = u"PlainBrushed";
  // Each case registers the same name, which fails while an earlier registration still exists, so
  // every case relies on starting without it.
  ASSERT_NE(RegisterClassExW(&wc), 0);
  const HWND hwnd = CreateWindowExW(0, u"PlainBrushed", u"", WS_POPUP | WS_VISIBLE, 10, 10, 60, 40, nullptr,
                                    nullptr, nullptr, nullptr);
  Pump();
  EXPECT_EQ(Rgb(PresentedWindowPixel(hwnd, 0, 0)), c.expected);
  // The popup has no frame, so (59, 39) is the last pixel of both the 60 x 40 window and its
  // client area.
  EXPECT_EQ(Rgb(PresentedWindowPixel(hwnd, 59, 39)), c.expected);
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE)) << "the default procedure validated it";
  // The window goes before the brush, so nothing can be erased with a deleted handle.
  DestroyWindow(hwnd);
  if (c.delete_after) DeleteObject(brush);
}

// RGB(51, 102, 153) is 0x33, 0x66, 0x99 and so reads back as 0x336699. A system colour is passed
// as its index plus one, which keeps index 0 apart from a null brush. With no brush nothing is
// erased and the pixels stay 0.
INSTANTIATE_TEST_SUITE_P(
    Brushes, ClassBrushTest,
    ::testing::Values(BrushCase{"Solid", [] { return CreateSolidBrush(RGB(51, 102, 153)); }, true, 0x336699u},
                      BrushCase{"SystemColourPlusOne",
                                [] { return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1)); },
                                false, 0xFFFFFFu},
                      BrushCase{"SystemColourBrush", [] { return GetSysColorBrush(COLOR_BTNFACE); }, false, 0xF0F0F0u},
                      BrushCase{"None", nullptr, false, 0u}),
    [](const ::testing::TestParamInfo<BrushCase>& info) { return std::string(info.param.name); });

// Parent 100 x 100; child A at (10, 10)-(60, 60); child B, made later and so
// above A, at (40, 40)-(90, 90).
struct ClipCase {
  const char* name;
  DWORD parent_style;
  DWORD lower_child_style;
  std::uint32_t overlap;       // where A and B overlap, after everything painted
  std::uint32_t parent_again;  // inside A after only the parent painted again
};

class ChildClippingTest : public LoggedWindowTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ChildClippingTest, ChildrenDrawOnlyWhereTheyShow) {
  const ClipCase& c = GetParam();
  const HWND parent = CreatePaintedWindow(RECT{0, 0, 100, 100}, kGrey, WS_POPUP | WS_VISIBLE | c.parent_style);
  // The clipping style under test goes to the lower child, because it is the one that could draw
  // over its sibling.
  CreatePaintedChild(parent, RECT{10, 10, 60, 60}, kGreen, WS_CHILD | WS_VISIBLE | c.lower_child_style);
  CreatePaintedChild(parent, RECT{40, 40, 90, 90}, kBlue);
  Pump();
  EXPECT_EQ(Rgb(PresentedWindowPixel(parent, 5, 5)), PixelOf(kGrey));
  EXPECT_EQ(Rgb(PresentedWindowPixel(parent, 20, 20)), PixelOf(kGreen));
  EXPECT_EQ(Rgb(PresentedWindowPixel(parent, 80, 80)), PixelOf(kBlue));
  // (50, 50) lies in both children, (20, 20) in A alone, (80, 80) in B alone and (5, 5) in
  // neither.
  EXPECT_EQ(Rgb(PresentedWindowPixel(parent, 50, 50)), c.overlap);

  SetPaintColour(parent, kRed);
  // RDW_NOCHILDREN keeps the children from repainting, so anything the parent draws over them
  // stays visible for the check. RDW_UPDATENOW finishes the paint before the call returns.
  RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
  EXPECT_EQ(Rgb(PresentedWindowPixel(parent, 5, 5)), PixelOf(kRed));
  EXPECT_EQ(Rgb(PresentedWindowPixel(parent, 20, 20)), c.parent_again);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ChildClippingTest,
    ::testing::Values(
        // The lower child paints after the upper one and over it, unless it
        // clips its siblings; the parent paints over its children unless it
        // clips them.
        ClipCase{"NoClipping", 0, 0, PixelOf(kGreen), PixelOf(kRed)},
        ClipCase{"ClipSiblings", 0, WS_CLIPSIBLINGS, PixelOf(kBlue), PixelOf(kRed)},
        ClipCase{"ClipChildren", WS_CLIPCHILDREN, 0, PixelOf(kGreen), PixelOf(kGreen)},
        ClipCase{"ClipBoth", WS_CLIPCHILDREN, WS_CLIPSIBLINGS, PixelOf(kBlue), PixelOf(kGreen)}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

TEST_F(SurfaceTest, AMovedChildLeavesItsParentPaintedBehind) {
  // With WS_CLIPCHILDREN the first paint skips the area under the child, so grey at (15, 15) later
  // on proves a repaint after the move.
  const HWND parent = CreatePaintedWindow(RECT{0, 0, 100, 100}, kGrey, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  const HWND child = CreatePaintedChild(parent, RECT{10, 10, 30, 30}, kGreen);
  Pump();
  ASSERT_EQ(Rgb(PresentedWindowPixel(parent, 15, 15)), PixelOf(kGreen));
  // The child goes from 10-30 to 60-80 on both axes, so (15, 15) is uncovered and (65, 65) newly
  // covered.
  MoveWindow(child, 60, 60, 20, 20, TRUE);
  Pump();
  EXPECT_EQ(Rgb(PresentedWindowPixel(parent, 15, 15)), PixelOf(kGrey));
  EXPECT_EQ(Rgb(PresentedWindowPixel(parent, 65, 65)), PixelOf(kGreen));
}

TEST_F(SurfaceTest, PresentingCopiesOnlyWhatWasPainted) {
  // A full-screen window: a paint of a small part must not copy it all.
  const HWND hwnd = CreatePaintedWindow(RECT{0, 0, 1920, 1080}, kGrey);
  Pump();
  ASSERT_EQ(Rgb(PresentedWindowPixel(hwnd, 1919, 1079)), PixelOf(kGrey));
  // The count keeps growing, so only differences mean anything. It is read after the first full
  // paint, which alone covers 1920 x 1080 = 2,073,600 pixels.
  const std::uint64_t before = KnownDisplayState(hwnd).presented_pixels;

  SetPaintColour(hwnd, kRed);
  const RECT small{500, 400, 510, 410};
  InvalidateRect(hwnd, &small, FALSE);
  UpdateWindow(hwnd);
  // This copy also serves as the baseline for the second measurement below.
  plat::DisplayWindowStateForTest state = KnownDisplayState(hwnd);
  // The invalid rectangle is 10 x 10, which makes 100 pixels.
  EXPECT_EQ(state.presented_pixels - before, 100u);
  EXPECT_TRUE(EqualRect(&state.last_present_damage, &small));
  EXPECT_EQ(Rgb(PresentedWindowPixel(hwnd, 505, 405)), PixelOf(kRed));

  // Two far corners are two small copies, not the rectangle around both.
  const RECT top_left{0, 0, 10, 10};
  const RECT bottom_right{1910, 1070, 1920, 1080};
  InvalidateRect(hwnd, &top_left, FALSE);
  InvalidateRect(hwnd, &bottom_right, FALSE);
  // Both rectangles are pending before this single update, so they are painted together: 2 x 100 =
  // 200 pixels, where the rectangle around both would be the whole screen.
  UpdateWindow(hwnd);
  EXPECT_EQ(KnownDisplayState(hwnd).presented_pixels - state.presented_pixels, 200u);
  EXPECT_EQ(Rgb(PresentedWindowPixel(hwnd, 1915, 1075)), PixelOf(kRed));
  // The paint colour has been red for a while, so grey in the centre shows that the middle was not
  // repainted.
  EXPECT_EQ(Rgb(PresentedWindowPixel(hwnd, 960, 540)), PixelOf(kGrey));
}

}  // namespace
}  // namespace core_test
