// The measured glyphs of one font, by character: filled as characters are
// first measured, never by rasterising. Characters are kept in blocks of
// kCharsPerBlock neighbours, so a script's characters share a few blocks.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "text/glyph_metrics.h"

namespace plat {

class GlyphMetricsTable {
 public:
  static constexpr std::size_t kCharsPerBlock = 256;
  // Past this many blocks (the span of 65,536 characters, about 1.3 MB) the
  // table starts again empty: only text that wanders all over Unicode gets
  // there, and measuring again costs no more than it did the first time.
  static constexpr std::size_t kMaxBlocks = 256;

  // Null when the character has not been measured; valid until the next
  // Store. Inline: text measures every character through here.
  const GlyphMetrics* Find(char32_t code_point) const {
    const std::uint32_t number = code_point / kCharsPerBlock;
    const Block* block = number < kBasicBlocks ? basic_[number].get() : OtherBlock(number);
    const std::size_t index = code_point % kCharsPerBlock;
    return block != nullptr && block->known[index] ? &block->metrics[index] : nullptr;
  }
  void Store(char32_t code_point, const GlyphMetrics& metrics);

  std::size_t blocks() const { return block_count_; }

 private:
  struct Block {
    std::array<GlyphMetrics, kCharsPerBlock> metrics;
    std::bitset<kCharsPerBlock> known;
  };
  static constexpr std::uint32_t kBasicBlocks = 0x10000 / kCharsPerBlock;

  Block* OtherBlock(std::uint32_t number) const;

  // The Basic Multilingual Plane's blocks by number, the rest in a map.
  std::array<std::unique_ptr<Block>, kBasicBlocks> basic_;
  std::unordered_map<std::uint32_t, std::unique_ptr<Block>> other_;
  std::size_t block_count_ = 0;
};

}  // namespace plat
