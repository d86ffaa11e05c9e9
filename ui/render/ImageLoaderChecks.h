// Checks of PNG and BMP files before stb_image decodes them: files that
// claim more data than they hold are refused, so a few bytes cannot make the
// decoder allocate or fill memory for data that is not there.
#pragma once

#include <cstddef>

#include "win32/types.h"

namespace SkinUI {

// Every chunk up to IEND (or the end of the file) lies inside the file.
// stb_image grows its buffer for a chunk before reading it.
bool PngChunksFit(const BYTE* bytes, std::size_t size);

// The file holds, from the offset its header gives, the pixel rows it claims
// for `width` x `height` (as stb reads the header); stb reads missing rows as
// zeros.
bool BmpRowsFit(const BYTE* bytes, std::size_t size, int width, int height);

// The file is long enough to hold the scans of a width x height JPEG: every
// 8 x 8 block takes at least one bit, so a file shorter than one byte per
// 1024 pixels (half that bound) is cut short; stb would decode the missing
// data as zeros, at the cost of the whole claimed size.
bool JpegLengthFits(std::size_t size, int width, int height);

}  // namespace SkinUI
