// What a top-level window shows and how the display hears of it: the
// surface for ordinary and constant-alpha windows, the layered image for
// windows that present per-pixel alpha, and the alpha mode, opacity and
// shape that go with them.
#include <algorithm>

#include "core/core_state.h"
#include "core/window_ops.h"

namespace plat {

namespace {

RECT Whole(const Window* window) {
  return RECT{0, 0, window->window_rect.right - window->window_rect.left,
              window->window_rect.bottom - window->window_rect.top};
}

void PresentLayeredImage(Window* top_level, const RECT& damage) {
  const LayeredImage* image = top_level->layered_image.get();
  if (!top_level->display || !image) return;
  RECT clipped{};
  const RECT whole{0, 0, image->width(), image->height()};
  if (!IntersectRect(&clipped, &damage, &whole)) return;
  top_level->display->Present(image->View(), ToScreenRect(clipped));
}

DisplayAppearance WantedAppearance(const Window* window) {
  DisplayAppearance wanted;
  wanted.per_pixel_alpha = window->layering == Layering::kPerPixel;
  if (window->layering == Layering::kConstantAlpha && (window->layered_flags & LWA_ALPHA)) {
    wanted.opacity = window->layered_alpha;
  }
  if (window->layering == Layering::kPending) {
    wanted.whole_shape = false;  // nothing shows until the attributes come
  } else if (window->window_region) {
    wanted.whole_shape = false;
    wanted.shape = window->window_region->Rects();
  }
  return wanted;
}

bool SameShape(const DisplayAppearance& a, const DisplayAppearance& b) {
  return a.whole_shape == b.whole_shape &&
         std::equal(a.shape.begin(), a.shape.end(), b.shape.begin(), b.shape.end(),
                    [](const RECT& x, const RECT& y) { return EqualRect(&x, &y) != FALSE; });
}

}  // namespace

void PresentSurface(Window* top_level, const RECT& damage) {
  if (!top_level->display || !top_level->surface || top_level->layering == Layering::kPerPixel) return;
  RECT clipped{};
  const RECT whole{0, 0, top_level->surface->width(), top_level->surface->height()};
  if (!IntersectRect(&clipped, &damage, &whole)) return;
  top_level->display->Present(top_level->surface->View(), ToScreenRect(clipped));
  top_level->surface->MarkPresented();
}

void PresentSurface(Window* top_level, const std::vector<RECT>& damage) {
  for (const RECT& rect : damage) PresentSurface(top_level, rect);
}

void PresentExposed(Window* top_level, const RECT& rect) {
  if (top_level->layering == Layering::kPerPixel) {
    PresentLayeredImage(top_level, rect);
  } else if (top_level->surface && top_level->surface->presented()) {
    PresentSurface(top_level, rect);
  } else {
    InvalidateWindow(top_level, nullptr, true, true);
  }
}

void ResizeWindowPixels(Window* top_level, int width, int height) {
  if (top_level->surface) top_level->surface->Resize(width, height);
  if (top_level->layered_image) top_level->layered_image->Resize(width, height);
}

void ApplyAppearance(Window* top_level, bool new_display) {
  DisplayAppearance& shown = top_level->shown_appearance;
  if (new_display) shown = DisplayAppearance{};  // what a display window starts with
  if (!top_level->display) return;
  DisplayAppearance wanted = WantedAppearance(top_level);
  DisplayWindow& display = *top_level->display;
  if (wanted.per_pixel_alpha != shown.per_pixel_alpha) display.SetPerPixelAlpha(wanted.per_pixel_alpha);
  if (wanted.opacity != shown.opacity) display.SetOpacity(wanted.opacity);
  if (!SameShape(wanted, shown)) {
    std::vector<ScreenRect> rects;
    rects.reserve(wanted.shape.size());
    for (const RECT& rect : wanted.shape) rects.push_back(ToScreenRect(rect));
    display.SetShape(rects, wanted.whole_shape);
  }
  shown = std::move(wanted);
}

// A window that presented per-pixel alpha shows its surface again; what
// its procedure drew there meanwhile never showed, so it paints anew.
void LeavePerPixelAlpha(Window* top_level) {
  top_level->layered_image.reset();
  ApplyAppearance(top_level);
  PresentSurface(top_level, Whole(top_level));
  top_level->frame_pending = true;
  InvalidateWindow(top_level, nullptr, true, true);
}

void LayeredStyleChanged(Window* window) {
  const bool layered = (window->ex_style & WS_EX_LAYERED) && window->IsTopLevel();
  if (layered == (window->layering != Layering::kNone)) return;
  const bool was_per_pixel = window->layering == Layering::kPerPixel;
  // Setting the style again starts over, as on the platform.
  window->layering = layered ? Layering::kPending : Layering::kNone;
  window->layered_alpha = 255;
  window->layered_flags = 0;
  window->layered_key = 0;
  if (was_per_pixel) {
    LeavePerPixelAlpha(window);
  } else {
    ApplyAppearance(window);
  }
}

}  // namespace plat
