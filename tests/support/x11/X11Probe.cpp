/*
 * Asks the X server about windows, focus, pixels and cursor over a connection of its own, apart
 * from the one the tested display uses, so the answers are the server's state and not the
 * toolkit's belief. The constructor may end without a connection, and the queries use it
 * unchecked, so Connected() has to hold before they are called. Window ids are plain numbers with
 * 0 for none. Titles and places are looked up among the root's viewable children, while the click
 * counter reads the connection's event queue.
 */
#include "tests/support/x11/X11Probe.h"

#include <chrono>
#include <cstdlib>
#include <thread>

// After the project headers: Xlib's macros clash with their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

namespace test_support {
namespace {

// Reads at most 4096 units of four bytes, 16384 bytes of text. A property that is absent, or of a
// type other than UTF8_STRING, gives an empty string, the same as an empty title.
std::string Utf8Property(::Display* display, Window window, const char* name) {
  Atom property = XInternAtom(display, name, False);
  Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string text;
  if (XGetWindowProperty(display, window, property, 0, 4096, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr) {
    if (type == utf8 && format == 8) text.assign(reinterpret_cast<const char*>(data), count);
    XFree(data);
  }
  return text;
}

}  // namespace

X11Probe::X11Probe() {
  // A loaded machine running many servers at once (ctest -j) now and then
  // resets a new connection; a test server is worth a second try. Without
  // a server named there is nothing to try.
  if (std::getenv("DISPLAY") == nullptr) return;
  // Up to five attempts with 100 ms before each but the first, so at most 400 ms of sleeping
  // before display_ is left null.
  for (int attempt = 0; attempt < 5 && display_ == nullptr; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    display_ = XOpenDisplay(nullptr);
  }
}

X11Probe::~X11Probe() {
  // Closing the connection also destroys the click catchers created on it.
  if (display_ != nullptr) XCloseDisplay(display_);
}

int X11Probe::ScreenWidth() const { return DisplayWidth(display_, DefaultScreen(display_)); }
int X11Probe::ScreenHeight() const { return DisplayHeight(display_, DefaultScreen(display_)); }

// The search runs from the bottom of the stacking, so of two windows with the same title the lower
// one is returned.
unsigned long X11Probe::FindWindow(const std::string& title) const {
  for (const unsigned long window : ShownTopLevels()) {
    if (Utf8Property(display_, window, "_NET_WM_NAME") == title) return window;
  }
  return 0;
}

std::optional<plat::ScreenRect> X11Probe::Geometry(unsigned long window) const {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display_, window, &attributes) == 0) return std::nullopt;
  int x = 0;
  int y = 0;
  Window child = 0;
  // The attributes give a position relative to the parent, so the window's own origin is
  // translated to the root instead. Right and bottom are exclusive: a 300 by 200 window at (100,
  // 50) gives {100, 50, 400, 250}.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return plat::ScreenRect{x, y, x + attributes.width, y + attributes.height};
}

unsigned long X11Probe::FindWindowAt(const plat::ScreenRect& bounds) const {
  const std::vector<unsigned long> windows = ShownTopLevels();
  // Bottom first: the last match is the topmost.
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
    const std::optional<plat::ScreenRect> geometry = Geometry(*window);
    if (geometry && geometry->left == bounds.left && geometry->top == bounds.top &&
        geometry->right == bounds.right && geometry->bottom == bounds.bottom) {
      return *window;
    }
  }
  return 0;
}

std::vector<unsigned long> X11Probe::ShownTopLevels() const {
  Window root = DefaultRootWindow(display_);
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<unsigned long> shown;
  // The server lists the root's direct children in stacking order, bottom first, which
  // FindWindowAt relies on. A window reparented into a frame is not among them; its frame is.
  if (XQueryTree(display_, root, &root, &parent, &children, &count) == 0) return shown;
  for (unsigned int i = 0; i < count; ++i) {
    if (IsShown(children[i])) shown.push_back(children[i]);
  }
  if (children != nullptr) XFree(children);
  return shown;
}

unsigned long X11Probe::FocusedWindow() const {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  // PointerRoot means that focus follows the pointer, so no particular window holds it. The
  // server's None is 0 already.
  return focus == PointerRoot ? 0 : focus;
}

bool X11Probe::IsShown(unsigned long window) const {
  XWindowAttributes attributes;
  // IsViewable asks for more than being mapped: the ancestors have to be mapped too.
  return XGetWindowAttributes(display_, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

unsigned long X11Probe::TransientFor(unsigned long window) const {
  Window owner = 0;
  return XGetTransientForHint(display_, window, &owner) != 0 ? owner : 0;
}

// An absent property, another type or an empty value gives nullopt, which keeps "not set" apart
// from a set value of 0.
std::optional<std::uint32_t> X11Probe::CardinalProperty(unsigned long window, const char* name) const {
  Atom property = XInternAtom(display_, name, False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::optional<std::uint32_t> value;
  if (XGetWindowProperty(display_, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    // Format-32 properties come as longs on the client side.
    if (type == XA_CARDINAL && format == 32 && count == 1) {
      // Read as an unsigned long because Xlib stores each 32-bit item in a long, eight bytes on
      // 64-bit Linux; the value sits in its low 32 bits.
      value = static_cast<std::uint32_t>(*reinterpret_cast<unsigned long*>(data));
    }
    XFree(data);
  }
  return value;
}

bool X11Probe::CompositorRunning() const {
  const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display_));
  // The selection's name ends in the screen number. Any owner counts; which program it is does not
  // matter.
  return XGetSelectionOwner(display_, XInternAtom(display_, name.c_str(), False)) != None;
}

int X11Probe::Depth(unsigned long window) const {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display_, window, &attributes) != 0 ? attributes.depth : 0;
}

std::uint32_t X11Probe::PixelAt(int x, int y) const {
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
  // A pixel that was read is masked to 24 bits, so this value equals no colour and a comparison
  // with one fails.
  if (image == nullptr) return 0xFFFFFFFFu;
  const auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
  XDestroyImage(image);
  return pixel;
}

std::vector<std::uint32_t> X11Probe::PixelsIn(const plat::ScreenRect& area) const {
  std::vector<std::uint32_t> pixels;
  // Checked before the casts below, which would turn a negative size into a huge unsigned one.
  if (area.Width() <= 0 || area.Height() <= 0) return pixels;
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.left, area.top,
                            static_cast<unsigned>(area.Width()), static_cast<unsigned>(area.Height()), AllPlanes,
                            ZPixmap);
  if (image == nullptr) return pixels;
  pixels.reserve(static_cast<std::size_t>(area.Width()) * area.Height());
  for (int y = 0; y < area.Height(); ++y) {
    for (int x = 0; x < area.Width(); ++x) {
      // Row by row, so the pixel at (x, y) within the area has index y * width + x: in an area 10
      // wide, (3, 2) is at 23.
      pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
  }
  XDestroyImage(image);
  return pixels;
}

std::string X11Probe::CursorName() const {
  XFixesCursorImage* image = XFixesGetCursorImage(display_);
  if (image == nullptr) return {};
  // Copied into a string before the image is freed.
  std::string name = image->name != nullptr ? image->name : "";
  XFree(image);
  return name;
}

bool X11Probe::CursorIsBlank() const {
  XFixesCursorImage* image = XFixesGetCursorImage(display_);
  if (image == nullptr) return false;
  bool blank = true;
  // Pixels are ARGB in longs.
  for (std::size_t i = 0; blank && i < static_cast<std::size_t>(image->width) * image->height; ++i) {
    // Just the alpha byte counts: 0x00FFFFFF is blank, 0x01000000 is not. The loop ends at the
    // first visible pixel. An image that can't be fetched counts as not blank.
    blank = (image->pixels[i] & 0xFF000000u) == 0;
  }
  XFree(image);
  return blank;
}

unsigned long X11Probe::CreateClickCatcher(const plat::ScreenRect& bounds, std::uint32_t rgb) {
  Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), bounds.left, bounds.top,
                                      static_cast<unsigned>(bounds.Width()), static_cast<unsigned>(bounds.Height()), 0,
                                      0, rgb);
  XSetWindowAttributes attributes{};
  // Set before mapping, so that a window manager neither frames nor moves the window.
  attributes.override_redirect = True;
  XChangeWindowAttributes(display_, window, CWOverrideRedirect, &attributes);
  XSelectInput(display_, window, ButtonPressMask);
  XMapWindow(display_, window);
  // The server has handled the mapping once this returns, so a window that another client maps
  // afterwards is stacked above this one.
  XSync(display_, False);
  clicks_[window] = 0;
  return window;
}

int X11Probe::ClicksReceived(unsigned long catcher) {
  // The round trip brings in the clicks the server has already sent; False keeps them queued for
  // the loop.
  XSync(display_, False);
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    // Clicks are filed under their own window, so one call updates the counts of several catchers.
    // Counts add up from creation and are not reset by reading. Every press counts, wheel steps
    // included, as X reports those as buttons.
    if (event.type == ButtonPress) ++clicks_[event.xbutton.window];
  }
  return clicks_[catcher];
}

void X11Probe::RequestClose(unsigned long window) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the message goes to the client that created the window. It is a
  // request: the window stays until that client acts on it.
  XSendEvent(display_, window, False, NoEventMask, &event);
  // Sends the buffered request now, as no later call on this connection may follow to push it out.
  XFlush(display_);
}

}  // namespace test_support
