#include "text/glyph_metrics_table.h"

namespace plat {

GlyphMetricsTable::Block* GlyphMetricsTable::BlockOf(std::uint32_t number) const {
  if (number < kBasicBlocks) return basic_[number].get();
  const auto found = other_.find(number);
  return found != other_.end() ? found->second.get() : nullptr;
}

const GlyphMetrics* GlyphMetricsTable::Find(char32_t code_point) const {
  const Block* block = BlockOf(code_point / kCharsPerBlock);
  const std::size_t index = code_point % kCharsPerBlock;
  return block != nullptr && block->known[index] ? &block->metrics[index] : nullptr;
}

void GlyphMetricsTable::Store(char32_t code_point, const GlyphMetrics& metrics) {
  const std::uint32_t number = code_point / kCharsPerBlock;
  Block* block = BlockOf(number);
  if (block == nullptr) {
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
  block->known[index] = true;
}

}  // namespace plat
