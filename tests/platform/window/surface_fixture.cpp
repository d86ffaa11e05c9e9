/*
 * Lets window tests paint through the real GDI and read back what was presented. Creating a
 * painted window records its colour in a map, and the handler installed by SetUp looks it up on
 * WM_PAINT to fill the update rectangle. LayeredPicture holds the 32-bit pixels that ShowPicture
 * passes to UpdateLayeredWindow. GDI objects are counted in SetUp and again in TearDown, so a test
 * must release its own before it ends.
 */
#include "tests/platform/window/surface_fixture.h"

#include "core/window_dc_provider.h"
#include "platform/testing/test_hooks.h"

namespace window_test {

LayeredPicture::LayeredPicture(int width, int height) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // positive: bottom-up rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  dc_ = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // The pixels belong to the bitmap, so this pointer is valid only until the destructor deletes
  // it.
  bits_ = static_cast<std::uint32_t*>(bits);
  previous_ = SelectObject(dc_, bitmap_);
}

LayeredPicture::~LayeredPicture() {
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

std::uint32_t& LayeredPicture::At(int x, int y) const {
  // Rows are stored bottom first: with a height of 40, y = 0 is row 39 in memory. 32-bit pixels
  // need no row padding, so the stride is the width. The point must lie inside the picture.
  return bits_[static_cast<std::size_t>(height_ - 1 - y) * width_ + x];
}

void LayeredPicture::Fill(const RECT& rect, std::uint32_t pixel) const {
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) At(x, y) = pixel;
  }
}

void SurfaceTest::SetUp() {
  WindowTest::SetUp();
  plat::InstallGdiWindowDcProvider();
  // Counted after the base set-up and the provider, so objects they create belong to the baseline
  // and don't count as leaks.
  gdi_objects_before_ = plat::LiveGdiObjectCountForTest();
  SetHandler([this](HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    if (extra_) {
      if (std::optional<LRESULT> answer = extra_(hwnd, message, wparam, lparam)) return answer;
    }
    const auto it = colours_.find(hwnd);
    if (message != WM_PAINT || it == colours_.end()) return std::nullopt;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    HBRUSH brush = CreateSolidBrush(it->second);
    FillRect(dc, &paint.rcPaint, brush);
    DeleteObject(brush);
    EndPaint(hwnd, &paint);
    return 0;
  });
}

void SurfaceTest::TearDown() {
  // Runs while the colours and the extra handler are still in place, so messages arriving during
  // it are still answered.
  WindowTest::TearDown();
  colours_.clear();
  extra_ = nullptr;
  EXPECT_EQ(plat::LiveGdiObjectCountForTest(), gdi_objects_before_) << "the test leaked GDI objects";
}

HWND SurfaceTest::CreatePainted(const RECT& rect, COLORREF colour, DWORD style, DWORD ex_style) {
  // Created hidden, so that the colour is known before the first paint.
  const HWND hwnd = CreateTopLevel(rect, style & ~WS_VISIBLE, nullptr, ex_style);
  colours_[hwnd] = colour;
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOWNA);
  return hwnd;
}

HWND SurfaceTest::CreatePaintedChild(HWND parent, const RECT& rect, COLORREF colour, DWORD style) {
  const HWND hwnd = CreateChild(parent, rect, style & ~WS_VISIBLE);
  colours_[hwnd] = colour;
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOWNA);
  return hwnd;
}

BOOL SurfaceTest::ShowPicture(HWND hwnd, const LayeredPicture& picture, BYTE constant_alpha) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  POINT destination{rect.left, rect.top};
  SIZE size{picture.width(), picture.height()};
  POINT source{0, 0};
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, constant_alpha, AC_SRC_ALPHA};
  return UpdateLayeredWindow(hwnd, nullptr, &destination, &size, picture.dc(), &source, 0, &blend, ULW_ALPHA);
}

std::uint32_t SurfaceTest::Presented(HWND hwnd, int x, int y) {
  std::vector<std::uint32_t> pixels;
  int width = 0;
  int height = 0;
  if (!plat::ReadPresentedPixelsForTest(hwnd, &pixels, &width, &height) || x < 0 || y < 0 || x >= width ||
      y >= height) {
    // PresentedColour masks this to 0xADBEEF, so a missing pixel doesn't read as black there.
    return kNothing;
  }
  return pixels[static_cast<std::size_t>(y) * width + x];
}

plat::DisplayWindowStateForTest SurfaceTest::StateOf(HWND hwnd) {
  plat::DisplayWindowStateForTest state;
  // A fatal assertion can't be used in a function that returns a value, so a failure is recorded
  // and the state is returned anyway.
  EXPECT_TRUE(plat::GetDisplayWindowStateForTest(hwnd, &state));
  return state;
}

}  // namespace window_test
