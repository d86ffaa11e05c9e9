/*
 * Replays a finished TextLayout onto a device context, item by item in the order of placement.
 * Run() has to come first, since positions, fonts and colours are taken from the items as they
 * stand. Font, text colour and background mode are set anew for each text item, so none depends on
 * the item before it.
 */
#include "ui/render/TextLayoutPainter.h"

#include <algorithm>

#include "ui/render/ArgbColor.h"
#include "ui/render/SkinImage.h"
#include "ui/render/SkinRenderer.h"
#include "ui/render/TextFontSet.h"
#include "ui/render/TextLayout.h"

namespace SkinUI {

namespace {

// Far enough outside any surface; the platform cuts coordinates itself.
constexpr TextCoord kCoordLimit = 1 << 28;

int ToCoord(TextCoord value) { return static_cast<int>(std::clamp<TextCoord>(value, -kCoordLimit, kCoordLimit)); }

void PaintImageItem(HDC dc, const TextItem& item, const RECT& paint) {
  if (item.image == nullptr || item.image->bitmap == nullptr || item.frame_width <= 0 || item.frame_height <= 0) {
    return;
  }
  const int x = ToCoord(item.x);
  const int y = ToCoord(item.y);
  // The far edges are summed in 64 bits and cut afterwards: an x of 3000000000 with a width of 10
  // gives 268435456 for both edges, an empty rectangle.
  const RECT dest{x, y, ToCoord(item.x + item.frame_width), ToCoord(item.y + item.frame_height)};
  const RECT source{item.frame_left, 0, item.frame_left + item.frame_width, item.frame_height};
  const RECT no_corners{0, 0, 0, 0};
  CSkinRenderer::PaintBitmapPart(dc, item.image->bitmap, dest, paint, source, no_corners, item.image->has_alpha, 255,
                                 false, false, false);
}

}  // namespace

void PaintTextLayout(HDC dc, const TextLayout& layout, LPCWSTR text, TextFontSet* fonts, const RECT& paint) {
  static constexpr WCHAR kEllipsis[] = u"...";
  for (const TextLine& line : layout.Lines()) {
    for (const TextItem& item : line.items) {
      if (item.kind == TextItemKind::kImage) {
        PaintImageItem(dc, item, paint);
        continue;
      }
      fonts->Select(item.font);
      SetTextColor(dc, ColorRefOf(item.color));
      // OPAQUE fills behind the letters with the background colour the caller has set in the
      // context.
      SetBkMode(dc, item.selected ? OPAQUE : TRANSPARENT);
      if (item.kind == TextItemKind::kText) {
        TextOutW(dc, ToCoord(item.x), ToCoord(item.y), text + item.start, item.length);
      } else {
        TextOutW(dc, ToCoord(item.x), ToCoord(item.y), kEllipsis, 3);
      }
    }
  }
}

}  // namespace SkinUI
