/*
 * Reduces a logical font to the normalised key that realised fonts are shared under. Requests that
 * mean the same, such as weights 0 and 400, become equal keys.
 */
#include "text/font_key.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace plat {

namespace {

char16_t FoldAscii(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 32) : unit; }

}  // namespace

// FontKeyHash must fold case exactly as this does, or equal keys could land in different buckets
// and miss each other.
bool FontKey::operator==(const FontKey& other) const {
  return height == other.height && weight == other.weight && italic == other.italic && charset == other.charset &&
         std::equal(face.begin(), face.end(), other.face.begin(), other.face.end(),
                    [](char16_t a, char16_t b) { return FoldAscii(a) == FoldAscii(b); });
}

// The sign of the height survives the clamp: 5000 becomes 1024 and -5000 becomes -1024, while 0
// becomes -12. The name scan stops at the array's end, so an unterminated name is accepted.
FontKey MakeFontKey(const LOGFONTW& font) {
  FontKey key;
  std::size_t length = 0;
  while (length < LF_FACESIZE && font.lfFaceName[length] != 0) ++length;
  key.face.assign(font.lfFaceName, length);
  const std::int64_t height = std::clamp<std::int64_t>(font.lfHeight, -kMaxFontPixels, kMaxFontPixels);
  key.height = height == 0 ? -kDefaultCharacterHeight : static_cast<int>(height);
  key.weight = font.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(font.lfWeight, 1000);
  key.italic = font.lfItalic != 0;
  key.charset = font.lfCharSet;
  return key;
}

std::size_t FontKeyHash::operator()(const FontKey& key) const {
  std::size_t hash = std::hash<int>()(key.height);
  for (char16_t unit : key.face) hash = hash * 31 + FoldAscii(unit);
  hash = hash * 31 + static_cast<std::size_t>(key.weight);
  hash = hash * 31 + (key.italic ? 1 : 0);
  return hash * 31 + key.charset;
}

}  // namespace plat
