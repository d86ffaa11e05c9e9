// FillColor and FillGradient: rectangles filled with a colour or a
// two-colour gradient, honouring the colours' alpha.
#include <cstdint>

#include "ui/core/UIRect.h"
#include "ui/render/ArgbColor.h"
#include "ui/render/BandedGradient.h"
#include "ui/render/BlendFunctions.h"
#include "ui/render/PixelBuffer.h"
#include "ui/render/SkinRenderer.h"

namespace SkinUI {

namespace {

// A 1 x 1 DIB section holding `pixel` as it is; null when it cannot be made.
HBITMAP SinglePixelBitmap(HDC like, DWORD pixel) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 1;
  info.bmiHeader.biHeight = -1;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(like, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr) *static_cast<std::uint32_t*>(bits) = pixel;
  return bitmap;
}

TRIVERTEX VertexAt(LONG x, LONG y, DWORD color) {
  return {x, y, static_cast<COLOR16>(RedOf(color) << 8), static_cast<COLOR16>(GreenOf(color) << 8),
          static_cast<COLOR16>(BlueOf(color) << 8), 0xFF00};
}

// The opaque gradient over `rect` of `dc`: the platform's GradientFill, or
// bands without it.
void DrawGradient(HDC dc, const RECT& rect, DWORD first, DWORD second, bool vertical, int steps) {
  if (GradientFillFunction gradient_fill = GradientFillForDrawing()) {
    TRIVERTEX vertices[2] = {VertexAt(rect.left, rect.top, first), VertexAt(rect.right, rect.bottom, second)};
    GRADIENT_RECT mesh{0, 1};
    if (gradient_fill(dc, vertices, 2, &mesh, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H)) return;
  }
  FillGradientBands(dc, rect, first, second, vertical, steps);
}

}  // namespace

void CSkinRenderer::FillColor(HDC dc, const RECT& rect, DWORD color) {
  const BYTE alpha = AlphaOf(color);
  if (dc == nullptr || alpha == 0) return;
  if (alpha == 0xFF) {
    const COLORREF previous = SetBkColor(dc, ColorRefOf(color));
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    if (previous != CLR_INVALID) SetBkColor(dc, previous);
    return;
  }
  HBITMAP pixel = SinglePixelBitmap(dc, color);
  if (pixel == nullptr) return;
  const RECT whole{0, 0, 1, 1};
  const RECT none{0, 0, 0, 0};
  PaintBitmapPart(dc, pixel, rect, rect, whole, none, true, 255, false, false, false);
  DeleteObject(pixel);
}

void CSkinRenderer::FillGradient(HDC dc, const RECT& rect, DWORD first, DWORD second, bool vertical, int steps) {
  const int alpha = (AlphaOf(first) + AlphaOf(second)) / 2;
  const CUIRect area(rect);
  if (dc == nullptr || alpha == 0 || area.Width() <= 0 || area.Height() <= 0) return;
  if (alpha == 255) {
    DrawGradient(dc, area, first, second, vertical, steps);
    return;
  }
  // Translucent: drawn opaque into a scratch bitmap, then blended at the
  // gradient's alpha.
  PixelBuffer buffer;
  if (!buffer.Create(dc, area.Width(), area.Height())) return;
  DrawGradient(buffer.DC(), {0, 0, area.Width(), area.Height()}, first, second, vertical, steps);
  // Bands are written with alpha 0, which a premultiplied blend would add
  // onto the destination instead of covering it.
  const std::size_t count = static_cast<std::size_t>(buffer.Width()) * static_cast<std::size_t>(buffer.Height());
  std::uint32_t* pixels = buffer.Pixels();
  for (std::size_t i = 0; i < count; ++i) pixels[i] |= 0xFF000000u;
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(alpha), AC_SRC_ALPHA};
  AlphaBlendForDrawing()(dc, area.left, area.top, area.Width(), area.Height(), buffer.DC(), 0, 0, area.Width(),
                         area.Height(), blend);
}

}  // namespace SkinUI
