/*
 * Keeps a list in order of use and an index of iterators into it in step; splicing moves an entry
 * without invalidating its iterator, so a hit leaves the index alone.
 */
#include "text/glyph_bitmap_cache.h"

#include <utility>

namespace plat {

GlyphBitmap GlyphBitmapCache::Find(char32_t code_point) {
  const auto found = index_.find(code_point);
  if (found == index_.end()) return nullptr;
  if (found->second != entries_.begin()) entries_.splice(entries_.begin(), entries_, found->second);
  return found->second->glyph;
}

void GlyphBitmapCache::Add(char32_t code_point, GlyphBitmap glyph) {
  const auto found = index_.find(code_point);
  // Without this, emplace below would keep the old iterator.
  if (found != index_.end()) Remove(found->second);
  bytes_ += BytesOf(*glyph);
  entries_.push_front({code_point, std::move(glyph)});
  index_.emplace(code_point, entries_.begin());
  while (entries_.size() > 1 && (entries_.size() > max_glyphs_ || bytes_ > max_bytes_)) {
    Remove(std::prev(entries_.end()));
  }
}

void GlyphBitmapCache::Remove(std::list<Entry>::iterator entry) {
  bytes_ -= BytesOf(*entry->glyph);
  // Reads the entry, so it must precede the list erase.
  index_.erase(entry->code_point);
  entries_.erase(entry);
}

}  // namespace plat
