// What another X client sees of the display: windows by title or place,
// their geometry and properties, the input focus, the pixels on screen and
// the pointer's cursor. Also plays the part of a window manager asking a
// window to close, and of another program's window below ours.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "display/display.h"

struct _XDisplay;

namespace test_support {

class X11Probe {
 public:
  X11Probe();
  ~X11Probe();
  X11Probe(const X11Probe&) = delete;
  X11Probe& operator=(const X11Probe&) = delete;

  bool Connected() const { return display_ != nullptr; }
  int ScreenWidth() const;
  int ScreenHeight() const;

  // The mapped top-level window whose _NET_WM_NAME is `title` (UTF-8), or 0.
  unsigned long FindWindow(const std::string& title) const;
  // Outer bounds on the screen.
  std::optional<plat::ScreenRect> Geometry(unsigned long window) const;
  // The topmost mapped top-level window with exactly these bounds, or 0.
  unsigned long FindWindowAt(const plat::ScreenRect& bounds) const;
  bool IsShown(unsigned long window) const;
  // The X input focus, or 0 for none.
  unsigned long FocusedWindow() const;
  unsigned long TransientFor(unsigned long window) const;
  std::optional<std::uint32_t> CardinalProperty(unsigned long window, const char* name) const;

  // A compositing manager owns the screen's _NET_WM_CM_S0 selection.
  bool CompositorRunning() const;
  int Depth(unsigned long window) const;

  // 0xRRGGBB of a screen pixel.
  std::uint32_t PixelAt(int x, int y) const;
  // 0xRRGGBB of the screen pixels in `area`, top row first; empty when the
  // area is not on the screen.
  std::vector<std::uint32_t> PixelsIn(const plat::ScreenRect& area) const;

  // The name of the cursor the pointer shows now ("default", "pointer",
  // "ew-resize", ...: the theme's name; empty for an unnamed cursor).
  std::string CursorName() const;
  // Whether the pointer's cursor shows no pixel at all.
  bool CursorIsBlank() const;

  // A plain window of this client in `rgb`, mapped now (so below the
  // windows mapped later), that counts the clicks it receives: what a
  // shaped window lets through lands there.
  unsigned long CreateClickCatcher(const plat::ScreenRect& bounds, std::uint32_t rgb);
  int ClicksReceived(unsigned long catcher);

  // WM_DELETE_WINDOW, as a window manager sends for its close button.
  void RequestClose(unsigned long window) const;

 private:
  // The mapped top-level windows, bottom of the stacking first.
  std::vector<unsigned long> ShownTopLevels() const;

  ::_XDisplay* display_ = nullptr;
  std::map<unsigned long, int> clicks_;
};

}  // namespace test_support
