// The rasterised glyphs of one font, by character, bounded by a count and
// by the bytes of their coverage: when a new glyph passes either bound, the
// glyphs used least recently go first. The newest glyph is always kept,
// even when it alone is larger than the byte bound.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

#include "text/glyph_image.h"

namespace plat {

class GlyphBitmapCache {
 public:
  GlyphBitmapCache(std::size_t max_glyphs, std::size_t max_bytes) : max_glyphs_(max_glyphs), max_bytes_(max_bytes) {}
  GlyphBitmapCache(const GlyphBitmapCache&) = delete;
  GlyphBitmapCache& operator=(const GlyphBitmapCache&) = delete;

  // Null when the glyph is not kept; a glyph found becomes the most
  // recently used.
  GlyphBitmap Find(char32_t code_point);
  // Keeps `glyph` (not null) as the most recently used, in place of any
  // glyph of the same character.
  void Add(char32_t code_point, GlyphBitmap glyph);

  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }

  // What one glyph counts for against the byte bound.
  static std::size_t BytesOf(const GlyphImage& glyph) { return sizeof(GlyphImage) + glyph.coverage.size(); }

 private:
  struct Entry {
    char32_t code_point;
    GlyphBitmap glyph;
  };
  void Remove(std::list<Entry>::iterator entry);

  std::size_t max_glyphs_;
  std::size_t max_bytes_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<char32_t, std::list<Entry>::iterator> index_;
};

}  // namespace plat
