// ShiftColorHsl: a colour moved in hue and scaled in saturation and
// lightness, through the HSL model.
#include <algorithm>
#include <cmath>

#include "ui/render/ArgbColor.h"
#include "ui/render/SkinRenderer.h"

namespace SkinUI {

namespace {

struct Hsl {
  double hue;         // degrees, 0 <= hue < 360
  double saturation;  // 0..1
  double lightness;   // 0..1
};

Hsl ToHsl(double red, double green, double blue) {
  const double high = std::max({red, green, blue});
  const double low = std::min({red, green, blue});
  const double lightness = (high + low) / 2;
  const double range = high - low;
  if (range <= 0) return {0, 0, lightness};
  const double saturation = lightness <= 0.5 ? range / (high + low) : range / (2 - high - low);
  double hue;
  if (high == red) {
    hue = (green - blue) / range;
  } else if (high == green) {
    hue = 2 + (blue - red) / range;
  } else {
    hue = 4 + (red - green) / range;
  }
  hue *= 60;
  if (hue < 0) hue += 360;
  return {hue, saturation, lightness};
}

// One channel; `hue` is the colour's hue moved by that channel's offset.
double ChannelOf(double p, double q, double hue) {
  if (hue < 0) hue += 360;
  if (hue >= 360) hue -= 360;
  if (hue < 60) return p + (q - p) * hue / 60;
  if (hue < 180) return q;
  if (hue < 240) return p + (q - p) * (240 - hue) / 60;
  return p;
}

BYTE ToByte(double channel) { return static_cast<BYTE>(std::clamp(std::lround(channel * 255), 0L, 255L)); }

}  // namespace

DWORD CSkinRenderer::ShiftColorHsl(DWORD color, int hue, int saturation, int lightness) {
  if (hue == 180 && saturation == 100 && lightness == 100) return color;
  Hsl hsl = ToHsl(RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
  // Kept within one turn: a hue of 360 or more would fall outside every
  // sector of the conversion back.
  hsl.hue = std::fmod(hsl.hue + (hue - 180), 360.0);
  if (hsl.hue < 0) hsl.hue += 360;
  hsl.saturation = std::clamp(hsl.saturation * saturation / 100.0, 0.0, 1.0);
  hsl.lightness = std::clamp(hsl.lightness * lightness / 100.0, 0.0, 1.0);

  const double q = hsl.lightness <= 0.5 ? hsl.lightness * (1 + hsl.saturation)
                                        : hsl.lightness + hsl.saturation - hsl.lightness * hsl.saturation;
  const double p = 2 * hsl.lightness - q;
  const BYTE red = ToByte(ChannelOf(p, q, hsl.hue + 120));
  const BYTE green = ToByte(ChannelOf(p, q, hsl.hue));
  const BYTE blue = ToByte(ChannelOf(p, q, hsl.hue - 120));
  return (color & 0xFF000000u) | (DWORD{red} << 16) | (DWORD{green} << 8) | blue;
}

}  // namespace SkinUI
