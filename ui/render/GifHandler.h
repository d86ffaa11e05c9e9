// CGifHandler: the frames of an animated image, in file order, and the frame
// being shown. It owns its frames. UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "ui/render/SkinImage.h"

namespace SkinUI {

class CGifHandler {
 public:
  CGifHandler() = default;
  CGifHandler(const CGifHandler&) = delete;
  CGifHandler& operator=(const CGifHandler&) = delete;
  ~CGifHandler() = default;

  // Appends a frame; a null frame is ignored.
  void AddFrame(std::unique_ptr<SkinImage> frame);
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  // Null when the index is out of range.
  SkinImage* FrameAt(int index) const;

  // The frame being shown; null without frames.
  SkinImage* CurrentFrame() const;
  // The frame being shown, after which the next one is: back to the first
  // after the last. Null without frames.
  SkinImage* NextFrame();
  int CurrentIndex() const { return current_; }

 private:
  std::vector<std::unique_ptr<SkinImage>> frames_;
  int current_ = 0;
};

}  // namespace SkinUI
