/*
 * Files glyph measurements by character, allocating a block when the first of its characters is
 * stored: 0x4E2D goes to block 78, index 45.
 */
#include "text/glyph_metrics_table.h"

namespace plat {

GlyphMetricsTable::Block* GlyphMetricsTable::OtherBlock(std::uint32_t number) const {
  const auto found = other_.find(number);
  return found != other_.end() ? found->second.get() : nullptr;
}

void GlyphMetricsTable::Store(char32_t code_point, const GlyphMetrics& metrics) {
  const std::uint32_t number = code_point / kCharsPerBlock;
  Block* block = number < kBasicBlocks ? basic_[number].get() : OtherBlock(number);
  if (block == nullptr) {
    // Clearing comes before the slot is taken, since it would destroy a slot in the map.
    if (block_count_ >= kMaxBlocks) {
      for (std::unique_ptr<Block>& basic : basic_) basic.reset();
      other_.clear();
      block_count_ = 0;
    }
    std::unique_ptr<Block>& slot = number < kBasicBlocks ? basic_[number] : other_[number];
    slot = std::make_unique<Block>();
    block = slot.get();
    ++block_count_;
  }
  const std::size_t index = code_point % kCharsPerBlock;
  block->metrics[index] = metrics;
  // Find reports an entry only once this bit is set.
  block->known[index] = true;
}

}  // namespace plat
