// PaintBitmapPart: a part of a bitmap drawn as a nine-part image, each
// piece tested against the paint rectangle before it is drawn.
#include <algorithm>

#include "ui/core/UIRect.h"
#include "ui/render/BlendFunctions.h"
#include "ui/render/SkinRenderer.h"

namespace SkinUI {

namespace {

bool Intersects(const RECT& a, const RECT& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

CUIRect Intersection(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Draws pieces from the bitmap's memory context into the target, blended
// or copied.
class PieceDrawer {
 public:
  PieceDrawer(HDC target, HDC bitmap_dc, const RECT& paint, bool blended, BYTE fade)
      : target_(target), bitmap_dc_(bitmap_dc), paint_(paint), blended_(blended) {
    if (blended_) alpha_blend_ = AlphaBlendForDrawing();
    blend_ = {AC_SRC_OVER, 0, fade, AC_SRC_ALPHA};
  }

  // `dest` takes all of `source`, scaled when the sizes differ; only when
  // `dest` meets the paint rectangle.
  void Stretch(const CUIRect& dest, const CUIRect& source) const {
    if (Intersects(dest, paint_)) Draw(dest, source);
  }

  // A piece of a tiled middle. Not tested against the paint rectangle: the
  // middle as a whole was.
  void StretchTile(const CUIRect& dest, const CUIRect& source) const { Draw(dest, source); }

  // An unscaled tile of the two-way tiling: `dest` from the source of the
  // same size at `source_x`, `source_y`; copies use BitBlt.
  void Tile(const CUIRect& dest, LONG source_x, LONG source_y) const {
    if (dest.Width() <= 0 || dest.Height() <= 0) return;
    if (blended_) {
      alpha_blend_(target_, dest.left, dest.top, dest.Width(), dest.Height(), bitmap_dc_, source_x, source_y,
                   dest.Width(), dest.Height(), blend_);
    } else {
      BitBlt(target_, dest.left, dest.top, dest.Width(), dest.Height(), bitmap_dc_, source_x, source_y, SRCCOPY);
    }
  }

 private:
  void Draw(const CUIRect& dest, const CUIRect& source) const {
    if (dest.Width() <= 0 || dest.Height() <= 0 || source.Width() <= 0 || source.Height() <= 0) return;
    if (blended_) {
      alpha_blend_(target_, dest.left, dest.top, dest.Width(), dest.Height(), bitmap_dc_, source.left, source.top,
                   source.Width(), source.Height(), blend_);
    } else {
      StretchBlt(target_, dest.left, dest.top, dest.Width(), dest.Height(), bitmap_dc_, source.left, source.top,
                 source.Width(), source.Height(), SRCCOPY);
    }
  }

  HDC target_;
  HDC bitmap_dc_;
  CUIRect paint_;
  bool blended_;
  AlphaBlendFunction alpha_blend_ = nullptr;
  BLENDFUNCTION blend_;
};

struct NinePart {
  CUIRect dest;
  CUIRect source;
  LONG left, top, right, bottom;  // border widths

  CUIRect DestMiddle() const { return {dest.left + left, dest.top + top, dest.right - right, dest.bottom - bottom}; }
  CUIRect SourceMiddle() const {
    return {source.left + left, source.top + top, source.right - right, source.bottom - bottom};
  }
};

// The middle, tiled both ways: unscaled tiles from the source middle's
// top-left corner, the last column and row cut back to the middle's edge.
void TileBothWays(const PieceDrawer& draw, const CUIRect& middle, const CUIRect& source) {
  const LONG tile_width = source.Width();
  const LONG tile_height = source.Height();
  if (tile_width <= 0 || tile_height <= 0) return;
  for (LONG y = middle.top; y < middle.bottom; y += tile_height) {
    const LONG bottom = std::min<LONG>(y + tile_height, middle.bottom);
    for (LONG x = middle.left; x < middle.right; x += tile_width) {
      draw.Tile({x, y, std::min<LONG>(x + tile_width, middle.right), bottom}, source.left, source.top);
    }
  }
}

// Columns of the source middle's width, each stretched to the full height.
void TileAcross(const PieceDrawer& draw, const CUIRect& middle, const CUIRect& source) {
  const LONG tile_width = source.Width();
  if (tile_width <= 0) return;
  for (LONG x = middle.left; x < middle.right; x += tile_width) {
    const LONG width = std::min<LONG>(tile_width, middle.right - x);
    draw.StretchTile({x, middle.top, x + width, middle.bottom},
                     {source.left, source.top, source.left + width, source.bottom});
  }
}

// Rows of the source middle's height, each stretched to the full width.
void TileDown(const PieceDrawer& draw, const CUIRect& middle, const CUIRect& source) {
  const LONG tile_height = source.Height();
  if (tile_height <= 0) return;
  for (LONG y = middle.top; y < middle.bottom; y += tile_height) {
    const LONG height = std::min<LONG>(tile_height, middle.bottom - y);
    draw.StretchTile({middle.left, y, middle.right, y + height},
                     {source.left, source.top, source.right, source.top + height});
  }
}

void DrawMiddle(const PieceDrawer& draw, const NinePart& part, const RECT& paint, bool tile_x, bool tile_y) {
  const CUIRect middle = part.DestMiddle();
  if (!Intersects(middle, paint)) return;
  const CUIRect source = part.SourceMiddle();
  if (tile_x && tile_y) {
    TileBothWays(draw, middle, source);
  } else if (tile_x) {
    TileAcross(draw, middle, source);
  } else if (tile_y) {
    TileDown(draw, middle, source);
  } else {
    draw.Stretch(middle, source);
  }
}

void DrawBorders(const PieceDrawer& draw, const NinePart& p) {
  const CUIRect& d = p.dest;
  const CUIRect& s = p.source;
  // Corners unscaled, edges stretched along their length; each only when
  // its widths are positive.
  if (p.left > 0 && p.top > 0) {
    draw.Stretch({d.left, d.top, d.left + p.left, d.top + p.top}, {s.left, s.top, s.left + p.left, s.top + p.top});
  }
  if (p.top > 0) {
    draw.Stretch({d.left + p.left, d.top, d.right - p.right, d.top + p.top},
                 {s.left + p.left, s.top, s.right - p.right, s.top + p.top});
  }
  if (p.right > 0 && p.top > 0) {
    draw.Stretch({d.right - p.right, d.top, d.right, d.top + p.top},
                 {s.right - p.right, s.top, s.right, s.top + p.top});
  }
  if (p.left > 0) {
    draw.Stretch({d.left, d.top + p.top, d.left + p.left, d.bottom - p.bottom},
                 {s.left, s.top + p.top, s.left + p.left, s.bottom - p.bottom});
  }
  if (p.right > 0) {
    draw.Stretch({d.right - p.right, d.top + p.top, d.right, d.bottom - p.bottom},
                 {s.right - p.right, s.top + p.top, s.right, s.bottom - p.bottom});
  }
  if (p.left > 0 && p.bottom > 0) {
    draw.Stretch({d.left, d.bottom - p.bottom, d.left + p.left, d.bottom},
                 {s.left, s.bottom - p.bottom, s.left + p.left, s.bottom});
  }
  if (p.bottom > 0) {
    draw.Stretch({d.left + p.left, d.bottom - p.bottom, d.right - p.right, d.bottom},
                 {s.left + p.left, s.bottom - p.bottom, s.right - p.right, s.bottom});
  }
  if (p.right > 0 && p.bottom > 0) {
    draw.Stretch({d.right - p.right, d.bottom - p.bottom, d.right, d.bottom},
                 {s.right - p.right, s.bottom - p.bottom, s.right, s.bottom});
  }
}

}  // namespace

void CSkinRenderer::PaintBitmapPart(HDC dc, HBITMAP bitmap, const RECT& dest, const RECT& paint, const RECT& source,
                                    const RECT& corners, bool has_alpha, BYTE fade, bool hole, bool tile_x,
                                    bool tile_y) {
  if (dc == nullptr || bitmap == nullptr) return;
  HDC bitmap_dc = CreateCompatibleDC(dc);
  if (bitmap_dc == nullptr) return;
  HGDIOBJ previous = SelectObject(bitmap_dc, bitmap);
  if (previous == nullptr) {  // not a bitmap, or selected elsewhere
    DeleteDC(bitmap_dc);
    return;
  }
  SetStretchBltMode(dc, HALFTONE);

  const bool blended = has_alpha || fade < 255;
  const NinePart part{dest, source, corners.left, corners.top, corners.right, corners.bottom};
  const bool same_size =
      part.dest.Width() == part.source.Width() && part.dest.Height() == part.source.Height();
  const bool no_corners = corners.left == 0 && corners.top == 0 && corners.right == 0 && corners.bottom == 0;
  if (!blended && same_size && no_corners) {
    // The common opaque icon: copy only what the paint rectangle shows.
    const CUIRect shown = Intersection(dest, paint);
    if (shown.Width() > 0 && shown.Height() > 0) {
      BitBlt(dc, shown.left, shown.top, shown.Width(), shown.Height(), bitmap_dc, source.left + shown.left - dest.left,
             source.top + shown.top - dest.top, SRCCOPY);
    }
  } else {
    const PieceDrawer draw(dc, bitmap_dc, paint, blended, fade);
    if (!hole) DrawMiddle(draw, part, paint, tile_x, tile_y);
    DrawBorders(draw, part);
  }

  SelectObject(bitmap_dc, previous);
  DeleteDC(bitmap_dc);
}

}  // namespace SkinUI
