#include "text/glyph_metrics_table.h"

namespace plat {

const GlyphMetrics* GlyphMetricsTable::Find(char32_t code_point) {
  const std::uint32_t number = code_point / kCharsPerBlock;
  const std::size_t index = code_point % kCharsPerBlock;
  if (last_ == nullptr || last_number_ != number) {
    const auto found = blocks_.find(number);
    if (found == blocks_.end()) return nullptr;
    last_number_ = number;
    last_ = found->second.get();
  }
  return last_->known[index] ? &last_->metrics[index] : nullptr;
}

void GlyphMetricsTable::Store(char32_t code_point, const GlyphMetrics& metrics) {
  const std::uint32_t number = code_point / kCharsPerBlock;
  auto found = blocks_.find(number);
  if (found == blocks_.end()) {
    if (blocks_.size() >= kMaxBlocks) blocks_.clear();
    found = blocks_.emplace(number, std::make_unique<Block>()).first;
  }
  last_number_ = number;
  last_ = found->second.get();
  const std::size_t index = code_point % kCharsPerBlock;
  last_->metrics[index] = metrics;
  last_->known[index] = true;
}

}  // namespace plat
