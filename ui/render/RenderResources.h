// IRenderResources: what the renderer draws with but does not own: the
// fonts, images and colours of the window it draws for, and where the mouse
// last was. The window manager implements it; the renderer keeps nothing
// between calls.
#pragma once

#include "ui/core/SkinFont.h"
#include "ui/core/UIString.h"
#include "win32/types.h"

namespace SkinUI {

struct SkinImage;

class IRenderResources {
 public:
  virtual ~IRenderResources() = default;

  // ---- Fonts ----------------------------------------------------------------
  // Records are measured on first use and stay valid while the implementer
  // lives.
  virtual const SkinFont& DefaultFontInfo() = 0;
  // Out of range: the default font.
  virtual HFONT FontAt(int index) = 0;
  virtual const SkinFont& FontInfoAt(int index) = 0;
  // The record of `font`; the default font's when it is none of these fonts.
  virtual const SkinFont& FontInfoFor(HFONT font) = 0;
  // The face RegisterFont stores for `face` at `size`: what LookupFont must
  // be asked for to find that font again.
  virtual CUIString RegisteredFaceFor(LPCWSTR face, int size) const = 0;
  // A font with exactly this stored face, size and styles; null if none.
  virtual HFONT LookupFont(LPCWSTR face, int size, bool bold, bool underline, bool italic) const = 0;
  // Makes a font and keeps it; null when it cannot be made.
  virtual HFONT RegisterFont(LPCWSTR face, int size, bool bold, bool underline, bool italic) = 0;

  // ---- Images ---------------------------------------------------------------
  // The image of that name, decoded once and kept; null when it cannot be
  // loaded.
  virtual SkinImage* ImageFor(LPCWSTR name, LPCWSTR resource_type, DWORD mask) = 0;

  // ---- Colours (0xAARRGGBB) and the mouse -------------------------------------
  virtual DWORD LinkTextColor() const = 0;
  virtual DWORD LinkHoverTextColor() const = 0;
  virtual DWORD SelectedBackColor() const = 0;
  // Client coordinates of the last mouse message; (-1, -1) before any.
  virtual POINT LastMousePoint() const = 0;
};

}  // namespace SkinUI
