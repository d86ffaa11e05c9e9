#include "text/font_cache.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace plat {

namespace {

struct KeptFont {
  std::shared_ptr<RealizedFont> font;
  // When it was last handed out or last seen held; the fonts nobody holds
  // go oldest first.
  std::uint64_t last_used = 0;
};

using FontMap = std::unordered_map<FontKey, KeptFont, FontKeyHash>;

FontMap& Fonts() {
  static FontMap fonts;
  return fonts;
}

std::uint64_t g_uses = 0;

bool Unheld(const KeptFont& kept) { return kept.font.use_count() == 1; }

// Lets go of the fonts nobody holds beyond the `keep` used most recently.
// Nothing says when a logical font lets go, so the held ones are marked
// used now: a font let go since counts from the last time it was seen held.
void KeepUnheldUpTo(std::size_t keep) {
  FontMap& fonts = Fonts();
  const std::uint64_t now = ++g_uses;
  std::vector<FontMap::iterator> unheld;
  for (auto it = fonts.begin(); it != fonts.end(); ++it) {
    if (Unheld(it->second)) {
      unheld.push_back(it);
    } else {
      it->second.last_used = now;
    }
  }
  if (unheld.size() <= keep) return;
  const auto oldest_end = unheld.begin() + static_cast<std::ptrdiff_t>(unheld.size() - keep);
  std::nth_element(unheld.begin(), oldest_end, unheld.end(),
                   [](FontMap::iterator a, FontMap::iterator b) { return a->second.last_used < b->second.last_used; });
  for (auto it = unheld.begin(); it != oldest_end; ++it) fonts.erase(*it);
}

}  // namespace

std::shared_ptr<RealizedFont> SharedRealizedFont(const FontKey& key) {
  FontMap& fonts = Fonts();
  if (const auto found = fonts.find(key); found != fonts.end()) {
    found->second.last_used = ++g_uses;
    return found->second.font;
  }
  KeepUnheldUpTo(kKeptUnusedFonts);
  std::shared_ptr<RealizedFont> font = RealizedFont::Realize(key);
  fonts.emplace(key, KeptFont{font, ++g_uses});
  return font;
}

void DropUnusedRealizedFonts() { KeepUnheldUpTo(0); }

}  // namespace plat
