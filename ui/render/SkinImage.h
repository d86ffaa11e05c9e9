// SkinImage: one decoded skin image, or one frame of an animation. The
// window manager's image registry owns the images it registers, a
// CGifHandler the frames it holds.
#pragma once

#include "ui/core/UIString.h"
#include "win32/gdi.h"
#include "win32/types.h"

namespace SkinUI {

struct SkinImage {
  SkinImage() = default;
  SkinImage(const SkinImage&) = delete;
  SkinImage& operator=(const SkinImage&) = delete;
  ~SkinImage() {
    if (bitmap != nullptr) DeleteObject(bitmap);
  }

  // Owned: a 32-bit top-down DIB section of premultiplied B G R A pixels.
  HBITMAP bitmap = nullptr;
  int width = 0;
  int height = 0;
  // Milliseconds; frames of an animation only.
  int frame_delay = 0;
  // Some pixel is not opaque or was masked out: drawing blends the image
  // instead of copying it. Always set for animation frames.
  bool has_alpha = false;
  // What the image was registered with (set by the window manager).
  CUIString resource_type;
  DWORD mask_color = 0;
};

}  // namespace SkinUI
