// Animated GIFs: the block walk that bounds an animation, and the decoding
// of all its frames with stb_image.
#include "ui/render/ImageLoaderGif.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstring>

#include "ui/render/ImageLoader.h"

namespace SkinUI {

namespace {

constexpr BYTE kImageDescriptor = 0x2C;
constexpr BYTE kExtension = 0x21;
constexpr BYTE kGraphicControl = 0xF9;
constexpr BYTE kDisposalBits = 0x1C;
constexpr BYTE kRestoreBackground = 2 << 2;
constexpr BYTE kRestorePrevious = 3 << 2;

// A cursor that behaves as stb's memory reader does at the end of its data.
class GifCursor {
 public:
  GifCursor(BYTE* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

  int Get8() { return position_ < size_ ? bytes_[position_++] : 0; }
  int Get16() {
    const int low = Get8();
    return low | Get8() << 8;
  }
  void Skip(std::size_t count) { position_ = count > size_ - position_ ? size_ : position_ + count; }
  // The byte Get8 would read next, or null at the end.
  BYTE* Peek() { return position_ < size_ ? bytes_ + position_ : nullptr; }
  void SkipSubBlocks() {
    for (int length = Get8(); length != 0; length = Get8()) Skip(static_cast<std::size_t>(length));
  }

 private:
  BYTE* bytes_;
  std::size_t size_;
  std::size_t position_ = 0;
};

std::size_t ColorTableBytes(int flags) { return 3u * (2u << (flags & 7)); }

// A graphic control extension after its label; stb reads its four bytes
// only when the block says it has four.
void ReadGraphicControl(GifCursor& cursor) {
  const int length = cursor.Get8();
  if (length != 4) {
    // stb skips the block and goes on with the next tag, without looking
    // for sub-blocks.
    cursor.Skip(static_cast<std::size_t>(length));
    return;
  }
  if (BYTE* packed = cursor.Peek(); packed != nullptr && (*packed & kDisposalBits) == kRestorePrevious) {
    *packed = static_cast<BYTE>((*packed & ~kDisposalBits) | kRestoreBackground);
  }
  cursor.Skip(4);
  cursor.SkipSubBlocks();
}

// An image descriptor after its tag; false where stb would fail the frame.
bool ReadImage(GifCursor& cursor, int screen_flags) {
  cursor.Skip(8);  // position and size
  const int flags = cursor.Get8();
  if (flags & 0x80) {
    cursor.Skip(ColorTableBytes(flags));
  } else if (!(screen_flags & 0x80)) {
    return false;  // no colour table at all
  }
  if (cursor.Get8() > 12) return false;  // LZW code size stb refuses
  cursor.SkipSubBlocks();
  return true;
}

}  // namespace

bool IsGifSignature(const BYTE* bytes, std::size_t size) {
  return size >= 6 && std::memcmp(bytes, "GIF8", 4) == 0 && (bytes[4] == '7' || bytes[4] == '9') && bytes[5] == 'a';
}

bool ScanGif(BYTE* bytes, std::size_t size, GifLayout* layout) {
  *layout = GifLayout();
  if (bytes == nullptr || !IsGifSignature(bytes, size)) return false;
  GifCursor cursor(bytes, size);
  cursor.Skip(6);
  layout->width = cursor.Get16();
  layout->height = cursor.Get16();
  const int screen_flags = cursor.Get8();
  cursor.Skip(2);  // background index, aspect ratio
  if (screen_flags & 0x80) cursor.Skip(ColorTableBytes(screen_flags));

  for (;;) {
    const int tag = cursor.Get8();
    if (tag == kImageDescriptor) {
      ++layout->frame_count;
      if (!ReadImage(cursor, screen_flags)) return true;
    } else if (tag == kExtension) {
      if (cursor.Get8() == kGraphicControl) {
        ReadGraphicControl(cursor);
      } else {
        cursor.SkipSubBlocks();
      }
    } else {
      // The trailer, or a byte stb does not know (also 0 past the end).
      return true;
    }
  }
}

bool DecodeGifAnimation(BYTE* bytes, std::size_t size, std::size_t max_bytes, DecodedAnimation* animation) {
  *animation = DecodedAnimation();
  if (bytes == nullptr || size > static_cast<std::size_t>(INT_MAX)) return false;
  GifLayout layout;
  if (!ScanGif(bytes, size, &layout)) return false;
  if (!FitsImageBudget(layout.width, layout.height, layout.frame_count, kGifWorkingBytesPerPixel, max_bytes)) {
    return false;
  }

  int* delays = nullptr;
  int width = 0;
  int height = 0;
  int frames = 0;
  int channels = 0;
  StbBuffer<BYTE> rgba(
      stbi_load_gif_from_memory(bytes, static_cast<int>(size), &delays, &width, &height, &frames, &channels, 4));
  StbBuffer<int> owned_delays(delays);
  // The walk bounds what stb may return; anything else is refused.
  if (!rgba || width != layout.width || height != layout.height || frames <= 0 || frames > layout.frame_count) {
    return false;
  }
  animation->rgba = std::move(rgba);
  animation->delays = std::move(owned_delays);
  animation->width = width;
  animation->height = height;
  animation->frame_count = frames;
  return true;
}

}  // namespace SkinUI
