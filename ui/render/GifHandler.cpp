/*
 * Keeps an image's frames and a wrapping position, stepping through them in a loop.
 */
#include "ui/render/GifHandler.h"

#include <utility>

namespace SkinUI {

void CGifHandler::AddFrame(std::unique_ptr<SkinImage> frame) {
  if (frame != nullptr) frames_.push_back(std::move(frame));
}

SkinImage* CGifHandler::FrameAt(int index) const {
  if (index < 0 || index >= FrameCount()) return nullptr;
  return frames_[static_cast<std::size_t>(index)].get();
}

SkinImage* CGifHandler::CurrentFrame() const { return FrameAt(current_); }

SkinImage* CGifHandler::NextFrame() {
  SkinImage* frame = CurrentFrame();
  // Advances after the read: with 3 frames the index runs 0, 1, 2, 0; without frames it stays 0.
  if (frame != nullptr) current_ = current_ + 1 < FrameCount() ? current_ + 1 : 0;
  return frame;
}

}  // namespace SkinUI
