// Layered windows: constant alpha (SetLayeredWindowAttributes) and
// per-pixel alpha (UpdateLayeredWindow). WS_EX_LAYERED switches a top-level
// window to layering; the first of the two calls decides which kind.
#include "core/core_state.h"
#include "core/window_ops.h"
#include "gdi/gdi_access.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

namespace plat {

namespace {

bool IsLayeredTopLevel(const Window* window) {
  return (window->ex_style & WS_EX_LAYERED) && window->IsTopLevel();
}

// Lets a failing call set its error and return FALSE in one statement.
BOOL Refuse(DWORD error) {
  SetLastError(error);
  return FALSE;
}

// 0x00RRGGBB, as the pixels hold colours.
std::uint32_t PixelColour(COLORREF colour) {
  // A COLORREF has red in its low byte, while the pixels have blue there. RGB(255, 128, 0) is
  // 0x000080FF as a COLORREF and becomes 0x00FF8000.
  return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) | (static_cast<std::uint32_t>(GetGValue(colour)) << 8) |
         GetBValue(colour);
}

// A null blend fails here, which is what allows RuleFor to read it without a test. The constant
// alpha may have any value.
bool ValidBlend(const BLENDFUNCTION* blend) {
  return blend && blend->BlendOp == AC_SRC_OVER && blend->BlendFlags == 0 &&
         (blend->AlphaFormat == 0 || blend->AlphaFormat == AC_SRC_ALPHA);
}

LayeredPixelRule RuleFor(DWORD flags, const BLENDFUNCTION* blend, COLORREF key) {
  LayeredPixelRule rule;
  // The blend is read only with ULW_ALPHA, the one case in which the caller has validated it.
  // Without that flag the rule keeps its defaults: opaque pixels and no fading.
  if (flags & ULW_ALPHA) {
    rule.source_alpha = blend->AlphaFormat == AC_SRC_ALPHA;
    rule.constant_alpha = blend->SourceConstantAlpha;
  }
  rule.colour_key = (flags & ULW_COLORKEY) != 0;
  rule.key = PixelColour(key);
  return rule;
}

// Where the source's pixels start, in image rows and columns of its
// surface; false when the window's size does not fit there.
bool SourceStart(HDC source_dc, const POINT* source_point, SIZE size, const Surface** surface, POINT* start) {
  *surface = SurfaceOfDC(source_dc);
  POINT device_origin{};
  if (!*surface || (*surface)->IsEmpty() || !DeviceOriginOfDC(source_dc, &device_origin)) return false;
  const POINT offset = source_point ? *source_point : POINT{0, 0};
  // Summed in 64 bits, so extreme offsets cannot wrap round and pass the range test. An area that
  // ends exactly at the edge fits: start 10 and width 100 need a surface at least 110 wide.
  const long long left = static_cast<long long>(device_origin.x) + offset.x;
  const long long top = static_cast<long long>(device_origin.y) + offset.y;
  if (left < 0 || top < 0 || left + size.cx > (*surface)->width || top + size.cy > (*surface)->height) return false;
  *start = POINT{static_cast<LONG>(left), static_cast<LONG>(top)};
  return true;
}

}  // namespace

}  // namespace plat

using plat::Layering;

BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF key, BYTE alpha, DWORD flags) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return FALSE;
  // Flag bits other than the two known ones refuse the call before anything is stored, so a failed
  // call leaves the old attributes in place.
  if (!plat::IsLayeredTopLevel(window) || (flags & ~static_cast<DWORD>(LWA_COLORKEY | LWA_ALPHA))) {
    return plat::Refuse(ERROR_INVALID_PARAMETER);
  }
  window->layered_alpha = alpha;
  window->layered_flags = flags;
  window->layered_key = key;
  // Has to be read before the next line overwrites it: leaving per-pixel alpha takes a different
  // path from merely applying a new alpha.
  const bool was_per_pixel = window->layering == Layering::kPerPixel;
  window->layering = Layering::kConstantAlpha;
  // A colour key is kept but not shown.
  if (was_per_pixel) {
    plat::LeavePerPixelAlpha(window);
  } else {
    plat::ApplyAppearance(window);
  }
  return TRUE;
}

BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* key, BYTE* alpha, DWORD* flags) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return FALSE;
  // Only SetLayeredWindowAttributes gives attributes to read.
  if (!plat::IsLayeredTopLevel(window) || window->layering != Layering::kConstantAlpha) {
    return plat::Refuse(ERROR_INVALID_PARAMETER);
  }
  // Each output is optional; a null pointer just skips that value.
  if (key) *key = window->layered_key;
  if (alpha) *alpha = window->layered_alpha;
  if (flags) *flags = window->layered_flags;
  return TRUE;
}

namespace plat {
namespace {

// Both UpdateLayeredWindow calls; `dirty` is in device units of the source
// (null: the whole picture).
BOOL UpdateLayered(HWND hwnd, const POINT* destination, const SIZE* size, HDC source_dc, const POINT* source_point,
                   COLORREF key, const BLENDFUNCTION* blend, DWORD flags, const RECT* dirty) {
  Window* window = UiWindow(hwnd);
  if (!window) return FALSE;
  // After SetLayeredWindowAttributes only clearing and setting the style
  // again allows per-pixel alpha, as on the platform.
  if (!IsLayeredTopLevel(window) || window->layering == Layering::kConstantAlpha) {
    return Refuse(ERROR_INVALID_PARAMETER);
  }
  if ((flags & ~static_cast<DWORD>(ULW_COLORKEY | ULW_ALPHA | ULW_OPAQUE)) ||
      ((flags & ULW_ALPHA) && !ValidBlend(blend)) || (size && (size->cx < 0 || size->cy < 0))) {
    return Refuse(ERROR_INVALID_PARAMETER);
  }
  const RECT now = window->window_rect;
  const SIZE new_size = size ? *size : SIZE{now.right - now.left, now.bottom - now.top};
  const POINT new_position = destination ? *destination : POINT{now.left, now.top};
  const Surface* source = nullptr;
  POINT source_start{};
  if (source_dc && !SourceStart(source_dc, source_point, new_size, &source, &source_start)) {
    return Refuse(ERROR_INVALID_PARAMETER);
  }

  const bool entering = window->layering != Layering::kPerPixel;
  if (entering) {
    window->layering = Layering::kPerPixel;
    window->layered_image = std::make_unique<LayeredImage>();
    window->layered_image->Resize(now.right - now.left, now.bottom - now.top);
  }
  const bool moved = new_position.x != now.left || new_position.y != now.top;
  const bool sized = new_size.cx != now.right - now.left || new_size.cy != now.bottom - now.top;
  if (moved || sized) {
    // The layered image is the window's picture: nothing to repaint.
    SetWindowPosInternal(window, nullptr, new_position.x, new_position.y, new_size.cx, new_size.cy,
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW, false);
    if (!(window = LiveWindow(hwnd))) return Refuse(ERROR_INVALID_WINDOW_HANDLE);
    // Its procedure may have changed the layering meanwhile.
    if (window->layering != Layering::kPerPixel || !window->layered_image) return TRUE;
  }
  LayeredImage& image = *window->layered_image;
  const RECT whole{0, 0, image.width(), image.height()};
  RECT changed = (entering || sized) ? whole : RECT{0, 0, 0, 0};
  if (source && image.width() == new_size.cx && image.height() == new_size.cy) {
    // A new picture or a new size has nothing to keep: it is read whole.
    RECT area = whole;
    if (dirty && !entering && !sized) {
      const POINT offset = source_point ? *source_point : POINT{0, 0};
      area = *dirty;
      OffsetRect(&area, -offset.x, -offset.y);
    }
    const RECT replaced = image.Replace(*source, source_start, RuleFor(flags, blend, key), area);
    UnionRect(&changed, &changed, &replaced);
  }
  if (entering) ApplyAppearance(window);
  if (window->display && !IsRectEmpty(&changed)) window->display->Present(image.View(), ToScreenRect(changed));
  return TRUE;
}

}  // namespace
}  // namespace plat

BOOL UpdateLayeredWindow(HWND hwnd, HDC, const POINT* destination, const SIZE* size, HDC source_dc,
                         const POINT* source_point, COLORREF key, const BLENDFUNCTION* blend, DWORD flags) {
  return plat::UpdateLayered(hwnd, destination, size, source_dc, source_point, key, blend, flags, nullptr);
}

BOOL UpdateLayeredWindowIndirect(HWND hwnd, const UPDATELAYEREDWINDOWINFO* info) {
  if (!info || info->cbSize != sizeof(UPDATELAYEREDWINDOWINFO)) {
    if (!plat::UiWindow(hwnd)) return FALSE;
    return plat::Refuse(ERROR_INVALID_PARAMETER);
  }
  return plat::UpdateLayered(hwnd, info->pptDst, info->psize, info->hdcSrc, info->pptSrc, info->crKey, info->pblend,
                             info->dwFlags, info->prcDirty);
}
