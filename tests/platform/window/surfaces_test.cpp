// Ordinary windows through the real GDI: what they paint is what the display
// gets, child windows draw only where they show, the class brush erases,
// and presenting copies only what was painted.
#include "tests/platform/window/surface_fixture.h"

namespace window_test {
namespace {

constexpr COLORREF kRed = RGB(220, 20, 20);
constexpr COLORREF kGreen = RGB(20, 200, 20);
constexpr COLORREF kBlue = RGB(20, 20, 220);
constexpr COLORREF kGrey = RGB(90, 90, 90);

TEST_F(SurfaceTest, AnOrdinaryWindowPresentsWhatItPainted) {
  const HWND framed = CreatePainted(RECT{300, 200, 500, 350}, kRed, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Pump();
  RECT client{};
  GetClientRect(framed, &client);
  POINT origin{0, 0};
  ClientToScreen(framed, &origin);
  const int left = origin.x - 300;
  const int top = origin.y - 200;
  EXPECT_EQ(PresentedColour(framed, left, top), Rgb(kRed)) << "the client area's corner";
  EXPECT_EQ(PresentedColour(framed, left + client.right - 1, top + client.bottom - 1), Rgb(kRed));
  EXPECT_EQ(PresentedColour(framed, 0, 0), 0u) << "no frame is drawn";
  EXPECT_EQ(Screen(origin.x + 10, origin.y + 10), Rgb(kRed));
  EXPECT_EQ(Screen(299, 199), 0u) << "the desktop";

  // Painting again replaces what shows.
  SetPaintColour(framed, kBlue);
  InvalidateRect(framed, nullptr, FALSE);
  UpdateWindow(framed);
  EXPECT_EQ(Screen(origin.x + 10, origin.y + 10), Rgb(kBlue));
}

struct BrushCase {
  const char* name;
  HBRUSH (*make)();  // null: no brush
  bool delete_after;
  std::uint32_t expected;
};

class ClassBrushTest : public SurfaceTest, public ::testing::WithParamInterface<BrushCase> {};

TEST_P(ClassBrushTest, APlainWindowShowsItsClassBrush) {
  const BrushCase& c = GetParam();
  HBRUSH brush = c.make ? c.make() : nullptr;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.hbrBackground = brush;
  wc.lpszClassName = u"PlainBrushed";
  ASSERT_NE(RegisterClassExW(&wc), 0);
  const HWND hwnd = CreateWindowExW(0, u"PlainBrushed", u"", WS_POPUP | WS_VISIBLE, 10, 10, 60, 40, nullptr,
                                    nullptr, nullptr, nullptr);
  Pump();
  EXPECT_EQ(PresentedColour(hwnd, 0, 0), c.expected);
  EXPECT_EQ(PresentedColour(hwnd, 59, 39), c.expected);
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE)) << "the default procedure validated it";
  DestroyWindow(hwnd);
  if (c.delete_after) DeleteObject(brush);
}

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

class ChildClippingTest : public SurfaceTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ChildClippingTest, ChildrenDrawOnlyWhereTheyShow) {
  const ClipCase& c = GetParam();
  const HWND parent = CreatePainted(RECT{0, 0, 100, 100}, kGrey, WS_POPUP | WS_VISIBLE | c.parent_style);
  CreatePaintedChild(parent, RECT{10, 10, 60, 60}, kGreen, WS_CHILD | WS_VISIBLE | c.lower_child_style);
  CreatePaintedChild(parent, RECT{40, 40, 90, 90}, kBlue);
  Pump();
  EXPECT_EQ(PresentedColour(parent, 5, 5), Rgb(kGrey));
  EXPECT_EQ(PresentedColour(parent, 20, 20), Rgb(kGreen));
  EXPECT_EQ(PresentedColour(parent, 80, 80), Rgb(kBlue));
  EXPECT_EQ(PresentedColour(parent, 50, 50), c.overlap);

  SetPaintColour(parent, kRed);
  RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
  EXPECT_EQ(PresentedColour(parent, 5, 5), Rgb(kRed));
  EXPECT_EQ(PresentedColour(parent, 20, 20), c.parent_again);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ChildClippingTest,
    ::testing::Values(
        // The lower child paints after the upper one and over it, unless it
        // clips its siblings; the parent paints over its children unless it
        // clips them.
        ClipCase{"NoClipping", 0, 0, Rgb(kGreen), Rgb(kRed)},
        ClipCase{"ClipSiblings", 0, WS_CLIPSIBLINGS, Rgb(kBlue), Rgb(kRed)},
        ClipCase{"ClipChildren", WS_CLIPCHILDREN, 0, Rgb(kGreen), Rgb(kGreen)},
        ClipCase{"ClipBoth", WS_CLIPCHILDREN, WS_CLIPSIBLINGS, Rgb(kBlue), Rgb(kGreen)}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

TEST_F(SurfaceTest, AMovedChildLeavesItsParentPaintedBehind) {
  const HWND parent = CreatePainted(RECT{0, 0, 100, 100}, kGrey, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  const HWND child = CreatePaintedChild(parent, RECT{10, 10, 30, 30}, kGreen);
  Pump();
  ASSERT_EQ(PresentedColour(parent, 15, 15), Rgb(kGreen));
  MoveWindow(child, 60, 60, 20, 20, TRUE);
  Pump();
  EXPECT_EQ(PresentedColour(parent, 15, 15), Rgb(kGrey));
  EXPECT_EQ(PresentedColour(parent, 65, 65), Rgb(kGreen));
}

TEST_F(SurfaceTest, PresentingCopiesOnlyWhatWasPainted) {
  // A full-screen window: a paint of a small part must not copy it all.
  const HWND hwnd = CreatePainted(RECT{0, 0, 1920, 1080}, kGrey);
  Pump();
  ASSERT_EQ(PresentedColour(hwnd, 1919, 1079), Rgb(kGrey));
  const std::uint64_t before = StateOf(hwnd).presented_pixels;

  SetPaintColour(hwnd, kRed);
  const RECT small{500, 400, 510, 410};
  InvalidateRect(hwnd, &small, FALSE);
  UpdateWindow(hwnd);
  plat::DisplayWindowStateForTest state = StateOf(hwnd);
  EXPECT_EQ(state.presented_pixels - before, 100u);
  EXPECT_TRUE(EqualRect(&state.last_present_damage, &small));
  EXPECT_EQ(PresentedColour(hwnd, 505, 405), Rgb(kRed));

  // Two far corners are two small copies, not the rectangle around both.
  const RECT top_left{0, 0, 10, 10};
  const RECT bottom_right{1910, 1070, 1920, 1080};
  InvalidateRect(hwnd, &top_left, FALSE);
  InvalidateRect(hwnd, &bottom_right, FALSE);
  UpdateWindow(hwnd);
  EXPECT_EQ(StateOf(hwnd).presented_pixels - state.presented_pixels, 200u);
  EXPECT_EQ(PresentedColour(hwnd, 1915, 1075), Rgb(kRed));
  EXPECT_EQ(PresentedColour(hwnd, 960, 540), Rgb(kGrey));
}

}  // namespace
}  // namespace window_test
