// Window tests with the real GDI drawing into window surfaces: windows that
// paint themselves in a colour, 32-bit pictures for UpdateLayeredWindow, and
// reading back what the headless display was given and what its screen
// shows.
#pragma once

#include <cstdint>
#include <map>

#include "tests/platform/window/window_fixture.h"

namespace window_test {

// A memory DC with a 32-bit bottom-up DIB section selected, as the layered
// paint path makes one. Starts fully transparent.
class LayeredPicture {
 public:
  LayeredPicture(int width, int height);
  ~LayeredPicture();
  LayeredPicture(const LayeredPicture&) = delete;
  LayeredPicture& operator=(const LayeredPicture&) = delete;

  HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Image coordinates (0, 0 the top-left pixel), 0xAARRGGBB.
  std::uint32_t& At(int x, int y) const;
  void Fill(const RECT& rect, std::uint32_t pixel) const;

 private:
  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

class SurfaceTest : public WindowTest {
 public:
  // The whole picture at the window's place and size, per-pixel alpha.
  static BOOL ShowPicture(HWND hwnd, const LayeredPicture& picture, BYTE constant_alpha = 255);

  // What the window presented at a window point, 0xAARRGGBB; kNothing when
  // there is no such pixel.
  static constexpr std::uint32_t kNothing = 0xDEADBEEFu;
  static std::uint32_t Presented(HWND hwnd, int x, int y);
  // Only the colour: alpha bytes mean nothing for ordinary windows.
  static std::uint32_t PresentedColour(HWND hwnd, int x, int y) { return Presented(hwnd, x, y) & 0xFFFFFFu; }
  // What the headless screen shows at a screen point, 0xRRGGBB.
  static std::uint32_t Screen(int x, int y) { return plat::ScreenPixelForTest(POINT{x, y}); }
  static plat::DisplayWindowStateForTest StateOf(HWND hwnd);

 protected:
  void SetUp() override;
  void TearDown() override;

  // A popup that fills what it paints with `colour` through the GDI.
  HWND CreatePainted(const RECT& rect, COLORREF colour, DWORD style = WS_POPUP | WS_VISIBLE, DWORD ex_style = 0);
  // A child window that does the same.
  HWND CreatePaintedChild(HWND parent, const RECT& rect, COLORREF colour, DWORD style = WS_CHILD | WS_VISIBLE);
  void SetPaintColour(HWND hwnd, COLORREF colour) { colours_[hwnd] = colour; }
  // Asked before the colour painting; answers what it handles.
  void SetExtraHandler(Handler handler) { extra_ = std::move(handler); }

 private:
  std::map<HWND, COLORREF> colours_;
  Handler extra_;
  std::size_t gdi_objects_before_ = 0;
};

// 0xRRGGBB of a colour, as the screen and ordinary windows show it.
constexpr std::uint32_t Rgb(COLORREF colour) {
  return (std::uint32_t{GetRValue(colour)} << 16) | (std::uint32_t{GetGValue(colour)} << 8) | GetBValue(colour);
}

}  // namespace window_test
