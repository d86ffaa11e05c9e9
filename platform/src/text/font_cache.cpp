#include "text/font_cache.h"

#include <unordered_map>

namespace plat {

namespace {

// Fonts no logical font holds any more are kept up to this many, for the
// next window that asks for them.
constexpr std::size_t kKeptFonts = 48;

using FontMap = std::unordered_map<FontKey, std::shared_ptr<RealizedFont>, FontKeyHash>;

FontMap& Fonts() {
  static FontMap fonts;
  return fonts;
}

}  // namespace

std::shared_ptr<RealizedFont> SharedRealizedFont(const FontKey& key) {
  FontMap& fonts = Fonts();
  const auto found = fonts.find(key);
  if (found != fonts.end()) return found->second;
  if (fonts.size() >= kKeptFonts) DropUnusedRealizedFonts();
  std::shared_ptr<RealizedFont> font = RealizedFont::Realize(key);
  fonts.emplace(key, font);
  return font;
}

void DropUnusedRealizedFonts() {
  FontMap& fonts = Fonts();
  for (auto it = fonts.begin(); it != fonts.end();) {
    it = it->second.use_count() == 1 ? fonts.erase(it) : std::next(it);
  }
}

}  // namespace plat
