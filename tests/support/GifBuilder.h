// GIF files made by the tests: a four-colour global palette (0 black,
// 1 red, 2 green, 3 blue) and frames written with uncompressed LZW codes.
#pragma once

#include <vector>

#include "tests/support/ImageFiles.h"

namespace test_support {

class GifBuilder {
 public:
  enum Disposal { kNone = 1, kRestoreBackground = 2, kRestorePrevious = 3 };

  GifBuilder(int width, int height);

  // A frame of palette indices at (x, y); `delay` in hundredths of a second.
  GifBuilder& Frame(int x, int y, int width, int height, const std::vector<int>& indices, int delay,
                    Disposal disposal = kNone, int transparent_index = -1);
  GifBuilder& SolidFrame(int width, int height, int index, int delay, Disposal disposal = kNone);
  GifBuilder& RawBytes(const Bytes& bytes);

  // The file with its trailer, and without.
  Bytes Finish() const;
  Bytes Unfinished() const { return bytes_; }

 private:
  void Append(const char* text);
  void Append16(int value);
  void AppendCodes(const std::vector<int>& indices);

  Bytes bytes_;
};

}  // namespace test_support
