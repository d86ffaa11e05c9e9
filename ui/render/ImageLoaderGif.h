// The GIF side of image decoding: a walk over a GIF's blocks that finds the
// canvas size and an upper bound on the frames stb_image will decode, so the
// memory of an animation can be bounded before decoding starts.
#pragma once

#include <cstddef>

#include "win32/types.h"

namespace SkinUI {

// stb's reader keeps two canvases of 4 bytes and one of 1 byte per pixel
// while it decodes a GIF, besides the frames it returns.
inline constexpr int kGifWorkingBytesPerPixel = 9;

// "GIF87a" or "GIF89a".
bool IsGifSignature(const BYTE* bytes, std::size_t size);

struct GifLayout {
  int width = 0;   // canvas size from the logical screen descriptor
  int height = 0;
  int frame_count = 0;  // image descriptors met; stb decodes at most this many
};

// Reads the blocks exactly as stb_image's GIF reader steps over them (bytes
// past the end read as 0, skips past the end stop at the end), stopping
// where stb would stop with an error. On the way every graphic control
// extension that asks to restore the previous frame is rewritten to restore
// the background: stb's reader computes the previous frame's address wrongly
// and would read outside its buffer. False when the bytes are not a GIF.
bool ScanGif(BYTE* bytes, std::size_t size, GifLayout* layout);

}  // namespace SkinUI
