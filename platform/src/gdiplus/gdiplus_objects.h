// What the GDI+-shaped handles are: a graphics on a device context, a font,
// a string format and the brushes.
#pragma once

#include <memory>

#include "text/realized_font.h"
#include "win32/gdiplus.h"

namespace plat {

// What every brush of this API can tell: its colour at a point.
class BrushColour {
 public:
  virtual ~BrushColour() = default;
  // ARGB at the point (x, y) of the graphics' coordinates.
  virtual Gdiplus::ARGB ColourAt(double x, double y) const = 0;
  // False when the colour changes with y alone, so a row has one colour.
  virtual bool VariesAlongX() const = 0;
};

// The colour source of a brush handle; null for a brush this API did not
// make.
const BrushColour* ColourOf(const Gdiplus::GpBrush* brush);

}  // namespace plat

namespace Gdiplus {

class GpGraphics {
 public:
  explicit GpGraphics(HDC dc) : dc(dc) {}
  HDC dc;  // not owned
  TextRenderingHint hint = TextRenderingHintSystemDefault;
};

class GpFont {
 public:
  GpFont(const LOGFONTW& logical, std::shared_ptr<plat::RealizedFont> realized)
      : logical(logical), realized(std::move(realized)) {}
  LOGFONTW logical;
  std::shared_ptr<plat::RealizedFont> realized;
};

class GpStringFormat {
 public:
  INT flags = 0;
  StringAlignment align = StringAlignmentNear;
  StringAlignment line_align = StringAlignmentNear;
};

}  // namespace Gdiplus
