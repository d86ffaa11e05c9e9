// Checks of PNG and BMP files before stb_image decodes them: files that
// claim more data than they hold are refused, so a few bytes cannot make the
// decoder allocate or fill memory for data that is not there.
#pragma once

#include <cstddef>
#include <vector>

#include "win32/types.h"

namespace SkinUI {

// Every chunk up to IEND (or the end of the file) lies inside the file.
// stb_image grows its buffer for a chunk before reading it.
bool PngChunksFit(const BYTE* bytes, std::size_t size);

// A copy of a PNG whose chunks fit (PngChunksFit) without its empty IDAT
// chunks, or an empty vector when it has none. stb copies each IDAT chunk
// into a buffer it grows first, and hands memcpy a null buffer when the
// first of them is empty. Such chunks carry no data and the CRCs are not
// checked, so leaving them out changes nothing else.
std::vector<BYTE> PngWithoutEmptyDataChunks(const BYTE* bytes, std::size_t size);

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
