// The image of a formatted text's "i" tag with arguments: an image name or
// image-string pairs ("file", "res", "restype"), then an optional frame
// count and frame index; the frames lie side by side in the image.
#pragma once

#include "win32/types.h"

namespace SkinUI {

class IRenderResources;
struct SkinImage;

struct TextImageFrame {
  const SkinImage* image = nullptr;  // owned by the resources
  int left = 0;                      // of the frame in the image
  int width = 0;
  int height = 0;
};

// Reads the `length` code units of `arguments` and finds the image in the
// resources. False, drawing nothing, when there is no such image.
bool ReadTextImageTag(IRenderResources* resources, LPCWSTR arguments, int length, TextImageFrame* frame);

}  // namespace SkinUI
