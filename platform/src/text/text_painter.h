// GDI text: a line of characters in the text colour, blended into the
// pixels by coverage and written with alpha 0, with its underline,
// strike-out and opaque background.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gdi/device_context.h"
#include "gdi/geometry.h"
#include "text/font_object.h"

namespace plat {

struct TextLinePaint {
  int x = 0;  // logical: the top-left corner of the first character's cell
  int y = 0;
  std::span<const char32_t> chars;
  std::span<const int> advances;  // the pen's advance after each character
  // 1 for each character to underline by itself (the "&x" prefix of
  // DrawTextW); empty for none.
  std::span<const std::uint8_t> underlined;
  std::optional<Box> clip;  // logical; the drawing is also cut to it
};

// Draws with the context's text colour; in OPAQUE background mode the
// cell of the text is filled with the background colour first.
void PaintTextLine(DeviceContext& dc, Font& font, const TextLinePaint& line);

// The sum of the advances, within the coordinate limits.
int SumAdvances(std::span<const int> advances);

// The advance of each character in `font`.
void MeasureAdvances(RealizedFont& font, std::span<const char32_t> chars, std::vector<int>* advances);

}  // namespace plat
