/*
 * Turns a cursor shape into a GDK cursor by using the shape's number as a slot index and filling
 * that slot on the first request. The cache owns one reference per filled slot and drops it in the
 * destructor, so callers borrow the pointer.
 */
#include "display/gtk/cursor_cache.h"

namespace plat {
namespace {

struct CursorNames {
  const char* css_name;          // the desktop's cursor theme name
  GdkCursorType fallback;        // X cursor font, when the theme lacks it
};

CursorNames NamesOf(CursorShape shape) {
  switch (shape) {
    case CursorShape::kArrow: return {"default", GDK_LEFT_PTR};
    case CursorShape::kHand: return {"pointer", GDK_HAND2};
    case CursorShape::kIBeam: return {"text", GDK_XTERM};
    case CursorShape::kWait: return {"wait", GDK_WATCH};
    case CursorShape::kCross: return {"crosshair", GDK_CROSSHAIR};
    case CursorShape::kSizeWE: return {"ew-resize", GDK_SB_H_DOUBLE_ARROW};
    case CursorShape::kSizeNS: return {"ns-resize", GDK_SB_V_DOUBLE_ARROW};
    case CursorShape::kSizeNWSE: return {"nwse-resize", GDK_BOTTOM_RIGHT_CORNER};
    case CursorShape::kSizeNESW: return {"nesw-resize", GDK_BOTTOM_LEFT_CORNER};
    case CursorShape::kSizeAll: return {"move", GDK_FLEUR};
    case CursorShape::kNo: return {"not-allowed", GDK_X_CURSOR};
    case CursorShape::kHidden: return {"none", GDK_BLANK_CURSOR};
  }
  // Reached only by a value that no case above names; it gets the plain arrow.
  return {"default", GDK_LEFT_PTR};
}

}  // namespace

CursorCache::~CursorCache() {
  for (GdkCursor* cursor : cursors_) {
    // A slot is still null if its shape was never requested or could not be made.
    if (cursor != nullptr) g_object_unref(cursor);
  }
}

GdkCursor* CursorCache::Get(CursorShape shape) {
  const auto index = static_cast<std::size_t>(shape);
  // A negative value turns into a huge index in the cast, so this one test rejects both ends.
  if (index >= cursors_.size()) return nullptr;
  if (cursors_[index] == nullptr) {
    const CursorNames names = NamesOf(shape);
    GdkCursor* cursor = gdk_cursor_new_from_name(display_, names.css_name);
    if (cursor == nullptr) cursor = gdk_cursor_new_for_display(display_, names.fallback);
    // If both lookups fail, null is stored and the next call tries again.
    cursors_[index] = cursor;
  }
  return cursors_[index];
}

}  // namespace plat
