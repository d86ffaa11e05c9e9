// Checks of JPEG files before stb_image decodes them, for two faults of the
// stb_image we link: Huffman tables of more than 256 symbols overrun its
// arrays, and a scan that uses a table no segment defined reads the table
// from uninitialised memory, indexing far outside it.
#pragma once

#include <cstddef>

#include "win32/types.h"

namespace SkinUI {

// False when a Huffman table definition anywhere in the bytes declares more
// than 256 symbols. Every place a marker could be read is checked, so the
// check holds however stb steps through the segments.
bool JpegHuffmanTablesFit(const BYTE* bytes, std::size_t size);

// False when a scan uses a Huffman table that no segment before it defined.
// The segments are walked as stb_image walks them: junk between the header
// segments is skipped, entropy-coded data ends at the first marker that is
// not a restart, and where stb would stop with an error the walk stops too,
// answering true (stb then decodes nothing).
bool JpegScansUseDefinedTables(const BYTE* bytes, std::size_t size);

// Both checks.
bool JpegIsSafeToDecode(const BYTE* bytes, std::size_t size);

}  // namespace SkinUI
