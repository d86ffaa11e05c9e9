// Layered windows: per-pixel alpha from UpdateLayeredWindow, constant alpha
// from SetLayeredWindowAttributes, WS_EX_LAYERED as the switch, and hit
// testing that follows what shows.
#include <functional>

#include "core/core_display_delegate.h"
#include "tests/support/LayeredPicture.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/PixelImage.h"
#include "tests/support/PresentedPixels.h"

namespace core_test {
namespace {

using namespace test_support;

constexpr COLORREF kRed = RGB(220, 20, 20);
constexpr COLORREF kGreen = RGB(20, 200, 20);
constexpr COLORREF kBlue = RGB(20, 20, 220);
// At alpha 255 a premultiplied colour equals the plain one, so this value can be compared directly
// with picture pixels and presented pixels.
constexpr std::uint32_t kOpaqueRed = 0xFF000000u | PixelOf(kRed);

using LayeredWindowTest = LoggedWindowTest;

LONG ExStyle(HWND hwnd) { return GetWindowLongW(hwnd, GWL_EXSTYLE); }

void SetLayeredStyle(HWND hwnd, bool layered) {
  // Reads the current extended style and changes one bit, so the window's other extended style
  // bits survive the switch.
  SetWindowLongW(hwnd, GWL_EXSTYLE, layered ? (ExStyle(hwnd) | WS_EX_LAYERED) : (ExStyle(hwnd) & ~WS_EX_LAYERED));
}

// Takes a rectangle with exclusive right and bottom edges. The default style makes the window
// visible at once, yet it shows nothing until a picture or constant alpha is given to it.
HWND CreateLayered(const RECT& rect, DWORD style = WS_POPUP | WS_VISIBLE) {
  return CreateWindowExW(WS_EX_LAYERED, LoggedWindows::kClass, u"layered", style, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
}

// A picture the size of `rect`, opaque red everywhere.
void ShowRed(HWND hwnd, int width, int height) {
  Canvas picture(width, height, 0, Rows::kBottomUp);
  picture.FillRect(RECT{0, 0, width, height}, kOpaqueRed);
  // ASSERT_TRUE returns from this helper alone. After a failure here the test is marked failed,
  // but the calling test body goes on.
  ASSERT_TRUE(ShowLayeredPicture(hwnd, picture));
}

// Paints as the framework's layered path does, from inside WM_PAINT: the
// layered style set when missing, drawing calls without alpha into a
// bottom-up section, alpha repaired, the picture shown at the window's
// place, then the update region validated.
std::optional<LRESULT> PaintLayeredPath(HWND hwnd, const RECT& opaque_part, COLORREF colour) {
  // The first paint finds the style missing and sets it; later paints leave it alone. Clearing and
  // setting it again would put the window back to showing nothing until the next picture.
  if (!(ExStyle(hwnd) & WS_EX_LAYERED)) SetLayeredStyle(hwnd, true);
  RECT client{};
  GetClientRect(hwnd, &client);
  Canvas picture(client.right, client.bottom, 0, Rows::kBottomUp);
  HBRUSH brush = CreateSolidBrush(colour);
  // GDI writes the colour and leaves the alpha byte at 0, so these pixels would count as
  // transparent if shown as they are.
  FillRect(picture.dc(), &opaque_part, brush);
  DeleteObject(brush);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      std::uint32_t& pixel = picture.At(x, y);
      // Drawn pixels are recognised by zero alpha with a colour that is not zero: kRed arrives as
      // 0x00DC1414 and becomes 0xFFDC1414. A pixel that is zero throughout cannot be told from an
      // untouched one and stays transparent.
      if ((pixel >> 24) == 0 && (pixel & 0xFFFFFFu) != 0) pixel |= 0xFF000000u;
    }
  }
  EXPECT_TRUE(ShowLayeredPicture(hwnd, picture));
  PAINTSTRUCT paint;
  // Nothing is drawn through this device context. The pair is needed because an update region left
  // invalid would make WM_PAINT due again straight after this one.
  BeginPaint(hwnd, &paint);
  EndPaint(hwnd, &paint);
  // A value, unlike nullopt, tells the logged window's procedure that the message has been
  // handled.
  return 0;
}

TEST_F(LayeredWindowTest, TheLayeredPaintPathShowsItsPictureOverTheWindowBelow) {
  // The layered window lies inside this one, with its client origin at screen (150, 150). Screen x
  // 160 is therefore client x 10, in the left half, and screen x 300 is client x 150, in the right
  // half.
  const HWND below = CreatePaintedWindow(RECT{100, 100, 400, 400}, kBlue);
  const HWND layered = CreateLoggedWindow(RECT{150, 150, 350, 350}, WS_POPUP);
  RECT opaque{0, 0, 100, 200};  // the left half
  // The lambda captures by reference, so the later assignment to opaque changes what the next
  // WM_PAINT draws without a new handler.
  SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd != layered || message != WM_PAINT) return std::nullopt;
    return PaintLayeredPath(hwnd, opaque, kRed);
  });
  ShowWindow(layered, SW_SHOW);
  Pump();

  const plat::DisplayWindowStateForTest state = KnownDisplayState(layered);
  EXPECT_TRUE(state.per_pixel_alpha);
  EXPECT_TRUE(state.whole_shape);
  EXPECT_EQ(PresentedWindowPixel(layered, 0, 0), kOpaqueRed) << "the picture, not the surface";
  // The rectangle's right and bottom edges are exclusive, so (99, 199) is the last drawn pixel and
  // x 100 is the first untouched column.
  EXPECT_EQ(PresentedWindowPixel(layered, 99, 199), kOpaqueRed);
  EXPECT_EQ(PresentedWindowPixel(layered, 100, 0), 0u) << "untouched pixels stay transparent";
  EXPECT_EQ(ScreenPixel(160, 160), PixelOf(kRed));
  EXPECT_EQ(ScreenPixel(300, 160), PixelOf(kBlue)) << "the window below shows through";
  RECT update{};
  // The update region must be empty after the paint, although the picture reached the display by
  // UpdateLayeredWindow and not through the paint device context.
  EXPECT_FALSE(GetUpdateRect(layered, &update, FALSE));

  EXPECT_EQ(WindowFromPoint(POINT{160, 160}), layered);
  EXPECT_EQ(WindowFromPoint(POINT{300, 160}), below) << "transparent pixels are not part of the window";

  // Invalidating still brings WM_PAINT, whose new picture shows.
  opaque = RECT{100, 0, 200, 200};
  // Drops the messages of the first paint, so that the check below counts just the WM_PAINT caused
  // by InvalidateRect.
  ClearLog();
  InvalidateRect(layered, nullptr, TRUE);
  Pump();
  EXPECT_EQ(MessagesOf(layered, {WM_PAINT}), std::vector<UINT>{WM_PAINT});
  EXPECT_EQ(ScreenPixel(160, 160), PixelOf(kBlue));
  EXPECT_EQ(ScreenPixel(300, 160), PixelOf(kRed));
  EXPECT_EQ(WindowFromPoint(POINT{160, 160}), below);

  // Input goes where the hit test says (the second click raises the window
  // below, so it comes last).
  EXPECT_EQ(ClickedWindow(300, 160), layered);
  EXPECT_EQ(ClickedWindow(160, 160), below);
}

// One row of the conversion table: flags, constant_alpha, alpha_format and key go into the call,
// source fills the whole picture, and shown is the premultiplied pixel expected on the display.
struct ConversionCase {
  const char* name;
  DWORD flags;
  BYTE constant_alpha;
  BYTE alpha_format;
  // A COLORREF keeps red in its low byte while a picture pixel keeps blue there, so RGB(0x12,
  // 0x34, 0x56) is 0x00563412 as a number and has to match the pixel 0x00123456.
  COLORREF key;
  std::uint32_t source;
  std::uint32_t shown;
};

class PictureConversionTest : public LayeredWindowTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(PictureConversionTest, TheSourceBecomesThePictureAsTheBlendSays) {
  const ConversionCase& c = GetParam();
  const HWND hwnd = CreateLayered(RECT{0, 0, 4, 4});
  Canvas picture(4, 4, 0, Rows::kBottomUp);
  picture.FillRect(RECT{0, 0, 4, 4}, c.source);
  POINT destination{0, 0};
  SIZE size{4, 4};
  POINT source{0, 0};
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, c.constant_alpha, c.alpha_format};
  // The blend is passed with ULW_OPAQUE too. Those rows give a constant alpha of 0 and still
  // expect opaque pixels, which shows that the blend is ignored without ULW_ALPHA.
  ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, &destination, &size, picture.dc(), &source, c.key, &blend, c.flags));
  EXPECT_EQ(PresentedWindowPixel(hwnd, 3, 3), c.shown);
}

// Constant alpha scales colour and alpha alike: 255 * 128 / 255 gives 0x80 in both, hence
// 0x80800000. Without AC_SRC_ALPHA the source alpha is first taken as 255 and then scaled, so 51
// gives 0x33330000. The two key rows differ by one in blue, 0x56 against 0x57, so a near match
// must not be cut.
INSTANTIATE_TEST_SUITE_P(
    Blends, PictureConversionTest,
    ::testing::Values(
        ConversionCase{"Premultiplied", ULW_ALPHA, 255, AC_SRC_ALPHA, 0, 0x80400000u, 0x80400000u},
        ConversionCase{"ConstantAlphaScalesAll", ULW_ALPHA, 128, AC_SRC_ALPHA, 0, 0xFFFF0000u, 0x80800000u},
        ConversionCase{"WithoutSourceAlphaOpaque", ULW_ALPHA, 255, 0, 0, 0x00FF0000u, 0xFFFF0000u},
        ConversionCase{"OpaqueThenScaled", ULW_ALPHA, 51, 0, 0, 0x00FF0000u, 0x33330000u},
        ConversionCase{"OpaqueFlag", ULW_OPAQUE, 0, 0, 0, 0x00123456u, 0xFF123456u},
        ConversionCase{"ColourKeyCutsItsColour", ULW_OPAQUE | ULW_COLORKEY, 0, 0, RGB(0x12, 0x34, 0x56), 0x00123456u,
                       0u},
        ConversionCase{"ColourKeyKeepsOthers", ULW_OPAQUE | ULW_COLORKEY, 0, 0, RGB(0x12, 0x34, 0x56), 0x00123457u,
                       0xFF123457u}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

TEST_F(LayeredWindowTest, TheSourcePointPicksThePixelsWithRowsFromTheTop) {
  const HWND hwnd = CreateLayered(RECT{0, 0, 10, 10});
  Canvas picture(30, 20, 0, Rows::kBottomUp);
  // Each pixel carries its own position, x in the green byte and y in the blue one, so a wrong
  // pixel tells where it was read. Both stay below 256, and the full alpha keeps the colour from
  // being scaled.
  auto code = [](int x, int y) { return 0xFF000000u | static_cast<std::uint32_t>(x << 8 | y); };
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) picture.At(x, y) = code(x, y);
  }
  POINT source{5, 7};
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  // With no destination and no size the window keeps its place and its 10 by 10 size. The pixels
  // read are columns 5 to 14 and rows 7 to 16.
  ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, nullptr, nullptr, picture.dc(), &source, 0, &blend, ULW_ALPHA));
  // The section is stored bottom-up, but the source point counts from the top. Counting from the
  // bottom would read row 19 - 7 = 12 here instead of row 7.
  EXPECT_EQ(PresentedWindowPixel(hwnd, 0, 0), code(5, 7));
  EXPECT_EQ(PresentedWindowPixel(hwnd, 9, 9), code(14, 16));
  EXPECT_EQ(PresentedWindowPixel(hwnd, 9, 0), code(14, 7));
}

TEST_F(LayeredWindowTest, DestinationAndSizeMoveAndSizeTheWindowFirst) {
  const HWND hwnd = CreateLayered(RECT{0, 0, 50, 50});
  Pump();
  // Creation may log size and move messages of its own; they are dropped here so that the later
  // check sees those of the update.
  ClearLog();
  Canvas picture(80, 60, 0, Rows::kBottomUp);
  picture.FillRect(RECT{0, 0, 80, 60}, kOpaqueRed);
  POINT destination{200, 100};
  SIZE size{80, 60};
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  // The window starts at 50 by 50, smaller than the picture, so the new size must be in force
  // before the pixels are taken. A null source point reads from the picture's top left corner.
  ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, &destination, &size, picture.dc(), nullptr, 0, &blend, ULW_ALPHA));
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  const RECT expected{200, 100, 280, 160};
  EXPECT_TRUE(EqualRect(&rect, &expected));
  const RECT shown = KnownDisplayState(hwnd).bounds;
  EXPECT_TRUE(EqualRect(&shown, &expected));
  // The comparison includes the order: the one call brings one WM_SIZE and then one WM_MOVE.
  EXPECT_EQ(MessagesOf(hwnd, {WM_SIZE, WM_MOVE}), (std::vector<UINT>{WM_SIZE, WM_MOVE}));
  EXPECT_EQ(PresentedWindowPixel(hwnd, 79, 59), kOpaqueRed);
  EXPECT_EQ(ScreenPixel(279, 159), PixelOf(kRed));

  // Without a source only the place changes; the picture stays.
  POINT elsewhere{300, 300};
  // The null size keeps 80 by 60, so the right edge becomes 300 + 80 = 380 and the last pixel of
  // the kept picture is (379, 359).
  ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, &elsewhere, nullptr, nullptr, nullptr, 0, &blend, ULW_ALPHA));
  GetWindowRect(hwnd, &rect);
  EXPECT_EQ(rect.left, 300);
  EXPECT_EQ(rect.right, 380);
  EXPECT_EQ(ScreenPixel(379, 359), PixelOf(kRed));
  // The place the window left must be vacated too. No other window lies there, so the screen reads
  // 0.
  EXPECT_EQ(ScreenPixel(279, 159), 0u);
}

TEST_F(LayeredWindowTest, AnUnchangedPictureIsNotPresentedAgainAndAChangeOnlyWhereItChanged) {
  const HWND hwnd = CreateLayered(RECT{0, 0, 400, 300});
  Canvas picture(400, 300, 0, Rows::kBottomUp);
  picture.FillRect(RECT{0, 0, 400, 300}, kOpaqueRed);
  ASSERT_TRUE(ShowLayeredPicture(hwnd, picture));
  // The counters run on over the window's life, so this snapshot is the base from which the later
  // checks take differences.
  const plat::DisplayWindowStateForTest first = KnownDisplayState(hwnd);
  ASSERT_TRUE(ShowLayeredPicture(hwnd, picture));
  // The same pixels were handed over again. The call succeeds, but the comparison with the stored
  // picture finds nothing to present.
  EXPECT_EQ(KnownDisplayState(hwnd).present_count, first.present_count);

  // Zero pixels cut a transparent hole 20 wide and 5 high. The damage must be exactly that
  // rectangle and the presented pixels grow by 20 * 5 = 100, although the call passed the whole
  // picture.
  picture.FillRect(RECT{10, 20, 30, 25}, 0u);
  ASSERT_TRUE(ShowLayeredPicture(hwnd, picture));
  const plat::DisplayWindowStateForTest changed = KnownDisplayState(hwnd);
  const RECT hole{10, 20, 30, 25};
  EXPECT_TRUE(EqualRect(&changed.last_present_damage, &hole));
  EXPECT_EQ(changed.presented_pixels - first.presented_pixels, 100u);
  EXPECT_EQ(PresentedWindowPixel(hwnd, 15, 22), 0u);
}

// UpdateLayeredWindowIndirect with the picture at the window's size, from
// `source` of the picture, per-pixel alpha, and a dirty rectangle.
BOOL ShowDirty(HWND hwnd, const Canvas& picture, const RECT* dirty, POINT source = POINT{0, 0},
               SIZE size = SIZE{0, 0}) {
  // The window's current size stands in when the caller gives none; a width of 0 is the sign for
  // that.
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  if (size.cx == 0) size = SIZE{rect.right - rect.left, rect.bottom - rect.top};
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  // The null destination leaves the window where it is. size and source are this function's own
  // parameters, so the pointers stay valid until the call returns.
  const UPDATELAYEREDWINDOWINFO info{sizeof(UPDATELAYEREDWINDOWINFO), nullptr, nullptr, &size, picture.dc(),
                                     &source, 0, &blend, ULW_ALPHA, dirty};
  return UpdateLayeredWindowIndirect(hwnd, &info);
}

TEST_F(LayeredWindowTest, TheIndirectCallReadsAndPresentsOnlyItsDirtyRectangle) {
  const HWND hwnd = CreateLayered(RECT{0, 0, 400, 300});
  // One pixel more each way, so that the source point can move.
  Canvas picture(410, 310, 0, Rows::kBottomUp);
  picture.FillRect(RECT{0, 0, 410, 310}, kOpaqueRed);
  // The first call names no dirty rectangle and fills the window with red, which gives the later
  // calls an old picture to keep.
  ASSERT_TRUE(ShowDirty(hwnd, picture, nullptr));
  // The source changes everywhere; only what each call names as dirty shows.
  const std::uint32_t green = 0xFF000000u | PixelOf(kGreen);
  // From here the source and the shown picture differ at each pixel, so a green pixel proves that
  // its place was read again and a red one that it was not.
  picture.FillRect(RECT{0, 0, 410, 310}, green);

  // The dirty rectangle is given in the source's coordinates; shown is the same area after
  // subtracting the source point and cutting to the window's picture.
  struct Case {
    const char* name;
    RECT dirty;  // source device units
    POINT source;
    RECT shown;  // window coordinates
  };
  // With source point (10, 10) the dirty left edge 60 becomes 60 - 10 = 50 in the window, and the
  // 400 by 300 read reaches exactly to 410 by 310. In the last case 600 is cut to 400 and 300,
  // which leaves 10 by 10. Each case covers 100 pixels, so one check on the count serves them all.
  const Case cases[] = {
      {"InPlace", RECT{10, 20, 30, 25}, POINT{0, 0}, RECT{10, 20, 30, 25}},
      {"FromTheSourcePoint", RECT{60, 60, 70, 70}, POINT{10, 10}, RECT{50, 50, 60, 60}},
      {"CutToThePicture", RECT{390, 290, 600, 600}, POINT{0, 0}, RECT{390, 290, 400, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The snapshot is taken again for each case because present_count and presented_pixels add up
    // over the whole test.
    const plat::DisplayWindowStateForTest before = KnownDisplayState(hwnd);
    ASSERT_TRUE(ShowDirty(hwnd, picture, &c.dirty, c.source));
    const plat::DisplayWindowStateForTest after = KnownDisplayState(hwnd);
    EXPECT_EQ(after.present_count, before.present_count + 1);
    EXPECT_TRUE(EqualRect(&after.last_present_damage, &c.shown));
    EXPECT_EQ(after.presented_pixels - before.presented_pixels, 100u);
    EXPECT_EQ(PresentedWindowPixel(hwnd, c.shown.left, c.shown.top), green);
    EXPECT_EQ(PresentedWindowPixel(hwnd, c.shown.right - 1, c.shown.bottom - 1), green);
  }
  EXPECT_EQ(PresentedWindowPixel(hwnd, 200, 150), kOpaqueRed) << "never named dirty";
  // These two are neighbours of the first case's rectangle: column 9 lies just left of it, and
  // column 30 is its exclusive right edge.
  EXPECT_EQ(PresentedWindowPixel(hwnd, 9, 20), kOpaqueRed);
  EXPECT_EQ(PresentedWindowPixel(hwnd, 30, 24), kOpaqueRed);

  // The rectangle misses the 400 by 300 picture altogether. The call still succeeds, but must not
  // cause an empty present.
  const RECT outside{500, 500, 600, 600};
  const int presents = KnownDisplayState(hwnd).present_count;
  ASSERT_TRUE(ShowDirty(hwnd, picture, &outside));
  EXPECT_EQ(KnownDisplayState(hwnd).present_count, presents) << "a dirty rectangle off the picture changes nothing";

  // Without a dirty rectangle the whole source counts, as UpdateLayeredWindow's.
  ASSERT_TRUE(ShowDirty(hwnd, picture, nullptr));
  EXPECT_EQ(PresentedWindowPixel(hwnd, 200, 150), green);
}

TEST_F(LayeredWindowTest, ANewOrResizedPictureIsTakenWholeWhateverIsDirty) {
  const HWND hwnd = CreateLayered(RECT{0, 0, 40, 30});
  Canvas picture(60, 50, 0, Rows::kBottomUp);
  picture.FillRect(RECT{0, 0, 60, 50}, kOpaqueRed);
  const RECT corner{0, 0, 1, 1};
  // The window has no earlier picture that could supply the pixels outside the corner, so the
  // whole source has to be read despite the dirty rectangle of one pixel.
  ASSERT_TRUE(ShowDirty(hwnd, picture, &corner));
  EXPECT_EQ(PresentedWindowPixel(hwnd, 39, 29), kOpaqueRed) << "the first picture";

  picture.FillRect(RECT{0, 0, 60, 50}, 0xFF000000u | PixelOf(kBlue));
  // The call grows the window from 40 by 30 to 60 by 50. Pixel (20, 20) was in the old picture and
  // (59, 49) was not; both must turn blue, so old pixels are not carried over into the new size.
  ASSERT_TRUE(ShowDirty(hwnd, picture, &corner, POINT{0, 0}, SIZE{60, 50}));
  EXPECT_EQ(PresentedWindowPixel(hwnd, 20, 20), 0xFF000000u | PixelOf(kBlue)) << "a new size";
  EXPECT_EQ(PresentedWindowPixel(hwnd, 59, 49), 0xFF000000u | PixelOf(kBlue));
}

TEST_F(LayeredWindowTest, TheIndirectCallWantsItsOwnSize) {
  const HWND hwnd = CreateLayered(RECT{0, 0, 10, 10});
  Canvas picture(10, 10, 0, Rows::kBottomUp);
  SIZE size{10, 10};
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  // The size field is one byte too large while the other arguments are valid, so the refusal can
  // come from that field alone.
  UPDATELAYEREDWINDOWINFO info{sizeof(UPDATELAYEREDWINDOWINFO) + 1, nullptr, nullptr, &size, picture.dc(),
                               nullptr, 0, &blend, ULW_ALPHA, nullptr};
  // The casts give both entries one pointer type, which the braced list needs to deduce its
  // element type.
  for (const UPDATELAYEREDWINDOWINFO* given : {static_cast<const UPDATELAYEREDWINDOWINFO*>(&info),
                                               static_cast<const UPDATELAYEREDWINDOWINFO*>(nullptr)}) {
    // Clears the thread's error before each call, so that the value left by the previous refusal
    // cannot satisfy the check.
    SetLastError(0);
    EXPECT_FALSE(UpdateLayeredWindowIndirect(hwnd, given));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  }
  // The refused calls must leave the window as created, still waiting for its first picture.
  EXPECT_FALSE(KnownDisplayState(hwnd).per_pixel_alpha);
}

// The arguments of one UpdateLayeredWindow call, valid until a case spoils one.
struct UpdateCall {
  HWND hwnd = nullptr;
  SIZE size{10, 10};
  HDC source = nullptr;
  POINT source_point{0, 0};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  // False passes a null blend pointer; the blend itself is then not looked at.
  bool with_blend = true;
  DWORD flags = ULW_ALPHA;
};

// A case is a name and one change to an otherwise valid call, so a refusal can be put down to that
// change.
struct RefusalCase {
  const char* name;
  // Runs after the window and source have been filled in, so it may replace either of them.
  std::function<void(UpdateCall&)> spoil;
};

class RefusedUpdateTest : public LayeredWindowTest, public ::testing::WithParamInterface<RefusalCase> {};

// The same spoiled arguments go through both the direct and the indirect call. Each must fail with
// ERROR_INVALID_PARAMETER and leave the window's size and the screen as they were.
TEST_P(RefusedUpdateTest, IsRefusedAndChangesNothing) {
  Canvas picture(10, 10, 0, Rows::kBottomUp);
  picture.FillRect(RECT{0, 0, 10, 10}, kOpaqueRed);
  UpdateCall call;
  call.hwnd = CreateLayered(RECT{20, 20, 30, 30});
  call.source = picture.dc();
  GetParam().spoil(call);
  SetLastError(0);
  EXPECT_FALSE(UpdateLayeredWindow(call.hwnd, nullptr, nullptr, &call.size, call.source, &call.source_point, 0,
                                   call.with_blend ? &call.blend : nullptr, call.flags));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // The indirect call refuses the same, whatever it names as dirty.
  const RECT dirty{0, 0, 10, 10};
  const UPDATELAYEREDWINDOWINFO info{sizeof(UPDATELAYEREDWINDOWINFO), nullptr, nullptr, &call.size, call.source,
                                     &call.source_point, 0, call.with_blend ? &call.blend : nullptr, call.flags,
                                     &dirty};
  SetLastError(0);
  EXPECT_FALSE(UpdateLayeredWindowIndirect(call.hwnd, &info));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  RECT rect{};
  GetWindowRect(call.hwnd, &rect);
  // One case asks for a width of 11 and another for -1, so a width still at 10 shows that the
  // arguments are checked before the window is sized.
  EXPECT_EQ(rect.right - rect.left, 10) << "not sized";
  // Screen (25, 25) is the middle of the window. No messages are pumped in this test, so a plain
  // window put in by a case has had no WM_PAINT from the queue that could colour this pixel.
  EXPECT_EQ(ScreenPixel(25, 25), 0u) << "nothing shows";
}

// Uses the same place and size as the test's own window, so the width and screen checks hold
// whichever window a case leaves in the call.
HWND CreatePlain(DWORD ex_style) {
  return CreateWindowExW(ex_style, LoggedWindows::kClass, u"", WS_POPUP | WS_VISIBLE, 20, 20, 10, 10, nullptr, nullptr, nullptr,
                         nullptr);
}

// The source is exactly 10 by 10, so there is no room to spare: a width of 11 is one column too
// many, and source row 1 plus 10 rows ends at 11. The remaining cases spoil the window, the device
// context, the blend or the flags.
INSTANTIATE_TEST_SUITE_P(
    Calls, RefusedUpdateTest,
    ::testing::Values(
        RefusalCase{"NotLayered", [](UpdateCall& c) { c.hwnd = CreatePlain(0); }},
        RefusalCase{"ChildWindow",
                    [](UpdateCall& c) {
                      const HWND parent = CreatePlain(0);
                      c.hwnd = CreateWindowExW(WS_EX_LAYERED, LoggedWindows::kClass, u"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                               parent, nullptr, nullptr, nullptr);
                    }},
        RefusalCase{"AfterConstantAlpha",
                    [](UpdateCall& c) {
                      // Once constant alpha has been set, the window refuses pictures until its
                      // layered style is cleared and set again. An alpha of 0 keeps it invisible
                      // for the screen check.
                      c.hwnd = CreatePlain(WS_EX_LAYERED);
                      SetLayeredWindowAttributes(c.hwnd, 0, 0, LWA_ALPHA);  // shows nothing either
                    }},
        RefusalCase{"SourceSmallerThanTheSize", [](UpdateCall& c) { c.size = SIZE{11, 10}; }},
        RefusalCase{"SourcePointPastTheEdge", [](UpdateCall& c) { c.source_point = POINT{0, 1}; }},
        RefusalCase{"NegativeSourcePoint", [](UpdateCall& c) { c.source_point = POINT{-1, 0}; }},
        RefusalCase{"NotADeviceContext",
                    [](UpdateCall& c) { c.source = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0x1234)); }},
        RefusalCase{"AlphaWithoutBlend", [](UpdateCall& c) { c.with_blend = false; }},
        RefusalCase{"OtherBlendOperation", [](UpdateCall& c) { c.blend.BlendOp = 1; }},
        RefusalCase{"OtherAlphaFormat", [](UpdateCall& c) { c.blend.AlphaFormat = 2; }},
        RefusalCase{"UnknownFlag", [](UpdateCall& c) { c.flags |= 0x10; }},
        RefusalCase{"NegativeSize", [](UpdateCall& c) { c.size = SIZE{-1, 10}; }}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(LayeredWindowTest, WhatItsProcedureDrawsNoLongerShows) {
  const HWND hwnd = CreatePaintedWindow(RECT{0, 0, 40, 40}, kGreen, WS_POPUP | WS_VISIBLE, WS_EX_LAYERED);
  ShowRed(hwnd, 40, 40);
  Pump();
  // Base for the checks below: painting must leave this count alone, and the expose must raise it
  // by one.
  const int presents = KnownDisplayState(hwnd).present_count;
  HDC dc = GetDC(hwnd);
  HBRUSH blue = CreateSolidBrush(kBlue);
  const RECT all{0, 0, 40, 40};
  // Draws blue into the window's own surface. While a picture is set the surface is not what
  // shows, so neither this nor the green paint that follows may reach the display.
  FillRect(dc, &all, blue);
  DeleteObject(blue);
  ReleaseDC(hwnd, dc);
  ClearLog();
  InvalidateRect(hwnd, nullptr, TRUE);
  Pump();
  EXPECT_EQ(MessagesOf(hwnd, {WM_PAINT}), std::vector<UINT>{WM_PAINT}) << "it is still asked to paint";
  EXPECT_EQ(KnownDisplayState(hwnd).present_count, presents);
  EXPECT_EQ(PresentedWindowPixel(hwnd, 20, 20), kOpaqueRed);

  // When the display loses pixels, the picture comes back, not a paint.
  ClearLog();
  // Stands for the display asking for the window's pixels again. The stored picture answers with
  // one more present, and the window procedure is not involved.
  plat::CoreDisplayDelegate().OnExpose(hwnd, plat::ScreenRect{0, 0, 40, 40});
  Pump();
  EXPECT_EQ(KnownDisplayState(hwnd).present_count, presents + 1);
  EXPECT_EQ(MessagesOf(hwnd, {WM_PAINT}), std::vector<UINT>{});
  EXPECT_EQ(PresentedWindowPixel(hwnd, 20, 20), kOpaqueRed);
}

TEST_F(LayeredWindowTest, ALayeredWindowShowsNothingUntilItsAttributesComeThenItsConstantAlpha) {
  const HWND below = CreatePaintedWindow(RECT{0, 0, 100, 100}, kBlue);
  const HWND hwnd = CreatePaintedWindow(RECT{20, 20, 80, 80}, kRed, WS_POPUP | WS_VISIBLE, WS_EX_LAYERED);
  Pump();
  plat::DisplayWindowStateForTest state = KnownDisplayState(hwnd);
  EXPECT_FALSE(state.whole_shape);
  // The window is visible by style, but its shape is empty until attributes or a picture come, so
  // both the screen and the hit test fall through to the window below.
  EXPECT_TRUE(state.shape.empty());
  EXPECT_EQ(ScreenPixel(50, 50), PixelOf(kBlue));
  EXPECT_EQ(WindowFromPoint(POINT{50, 50}), below);
  EXPECT_FALSE(GetLayeredWindowAttributes(hwnd, nullptr, nullptr, nullptr));

  ASSERT_TRUE(SetLayeredWindowAttributes(hwnd, RGB(1, 2, 3), 128, LWA_ALPHA));
  state = KnownDisplayState(hwnd);
  EXPECT_TRUE(state.whole_shape);
  EXPECT_FALSE(state.per_pixel_alpha);
  EXPECT_EQ(state.opacity, 128);
  EXPECT_EQ(WindowFromPoint(POINT{50, 50}), hwnd);
  // The presented pixels keep the window's own colour, and the opacity is applied when the screen
  // is put together. This is why the presented pixel is plain red while the screen pixel is a
  // mixture.
  EXPECT_EQ(Rgb(PresentedWindowPixel(hwnd, 30, 30)), PixelOf(kRed)) << "it painted as usual meanwhile";
  const std::uint32_t mixed = ScreenPixel(50, 50);
  // The checks ask only for something other than either plain colour, so they do not depend on how
  // the mixing rounds.
  EXPECT_NE(mixed, PixelOf(kRed));
  EXPECT_NE(mixed, PixelOf(kBlue));
  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags));
  // The key is stored and returned although LWA_COLORKEY was not among the flags.
  EXPECT_EQ(key, RGB(1, 2, 3));
  EXPECT_EQ(alpha, 128);
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));

  // A colour key alone leaves the window opaque.
  ASSERT_TRUE(SetLayeredWindowAttributes(hwnd, RGB(1, 2, 3), 128, LWA_COLORKEY));
  // The 128 is passed again, but without LWA_ALPHA it does not count and the opacity goes back to
  // 255.
  EXPECT_EQ(KnownDisplayState(hwnd).opacity, 255);
  EXPECT_FALSE(SetLayeredWindowAttributes(hwnd, 0, 128, 0x10)) << "an unknown flag";

  // Clearing the style drops the attributes as well. The window is opaque at once, without
  // pumping, and reading the attributes fails as it did before they were set.
  SetLayeredStyle(hwnd, false);
  EXPECT_EQ(KnownDisplayState(hwnd).opacity, 255);
  EXPECT_EQ(ScreenPixel(50, 50), PixelOf(kRed));
  EXPECT_FALSE(GetLayeredWindowAttributes(hwnd, nullptr, nullptr, nullptr));
}

TEST_F(LayeredWindowTest, LeavingPerPixelAlphaShowsWhatTheWindowPaintsAgain) {
  // leave is the way out of per-pixel alpha, and opacity is what the window must have afterwards.
  struct Case {
    const char* name;
    std::function<void(HWND)> leave;
    int opacity;
  };
  const Case cases[] = {
      {"ConstantAlpha", [](HWND hwnd) { ASSERT_TRUE(SetLayeredWindowAttributes(hwnd, 0, 200, LWA_ALPHA)); }, 200},
      {"StyleCleared", [](HWND hwnd) { SetLayeredStyle(hwnd, false); }, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND hwnd = CreatePaintedWindow(RECT{0, 0, 40, 40}, kGreen, WS_POPUP | WS_VISIBLE, WS_EX_LAYERED);
    ShowRed(hwnd, 40, 40);
    Pump();
    ASSERT_EQ(ScreenPixel(20, 20), PixelOf(kRed));
    // The colour changes before the window leaves per-pixel alpha. Red would then mean the old
    // picture, green the surface painted earlier, and blue can only come from a new paint.
    SetPaintColour(hwnd, kBlue);
    c.leave(hwnd);
    Pump();
    const plat::DisplayWindowStateForTest state = KnownDisplayState(hwnd);
    EXPECT_FALSE(state.per_pixel_alpha);
    EXPECT_EQ(state.opacity, c.opacity);
    EXPECT_EQ(Rgb(PresentedWindowPixel(hwnd, 20, 20)), PixelOf(kBlue)) << "painted anew";
    EXPECT_EQ(Rgb(PresentedWindowPixel(hwnd, 39, 39)), PixelOf(kBlue));
    // At opacity 200 the screen does not show plain blue, so the check shared by both cases is
    // just that the picture's red has gone.
    EXPECT_NE(ScreenPixel(20, 20), PixelOf(kRed)) << "the picture no longer shows";
    // Both cases use the same screen place, so the first window has to go before the second is
    // created.
    DestroyWindow(hwnd);
  }
}

TEST_F(LayeredWindowTest, PerPixelAlphaComesBackOnlyAfterTheStyleIsSetAgain) {
  const HWND hwnd = CreateLayered(RECT{0, 0, 20, 20});
  ShowRed(hwnd, 20, 20);
  // Even at 255, where nothing looks translucent, this call ends per-pixel alpha and makes the
  // next picture fail.
  ASSERT_TRUE(SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA));
  Canvas picture(20, 20, 0, Rows::kBottomUp);
  EXPECT_FALSE(ShowLayeredPicture(hwnd, picture));
  SetLayeredStyle(hwnd, false);
  // Setting the style again after clearing it forgets the constant alpha. The window waits for
  // either kind of content, so the picture refused above is now accepted.
  SetLayeredStyle(hwnd, true);
  EXPECT_FALSE(KnownDisplayState(hwnd).whole_shape) << "pending again: nothing shows";
  EXPECT_TRUE(ShowLayeredPicture(hwnd, picture));
  EXPECT_TRUE(KnownDisplayState(hwnd).per_pixel_alpha);
  EXPECT_TRUE(KnownDisplayState(hwnd).whole_shape);
}

}  // namespace
}  // namespace core_test
