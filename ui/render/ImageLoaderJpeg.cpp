#include "ui/render/ImageLoaderJpeg.h"

namespace SkinUI {

namespace {

constexpr int kMarkerPrefix = 0xFF;
constexpr int kNoMarker = -1;
constexpr int kStartOfImage = 0xD8;
constexpr int kEndOfImage = 0xD9;
constexpr int kStartOfScan = 0xDA;
constexpr int kDefineHuffmanTables = 0xC4;
constexpr int kBaselineFrame = 0xC0;
constexpr int kExtendedFrame = 0xC1;
constexpr int kProgressiveFrame = 0xC2;
constexpr int kMaxHuffmanSymbols = 256;
constexpr int kMaxComponents = 4;

bool IsFrame(int marker) {
  return marker == kBaselineFrame || marker == kExtendedFrame || marker == kProgressiveFrame;
}
bool IsRestart(int marker) { return marker >= 0xD0 && marker <= 0xD7; }

// Reads as stb's memory reader does: bytes past the end read as 0.
class JpegCursor {
 public:
  JpegCursor(const BYTE* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

  bool AtEnd() const { return at_ >= size_; }
  std::size_t Position() const { return at_; }
  void MoveTo(std::size_t at) { at_ = at < size_ ? at : size_; }
  int Get8() { return at_ < size_ ? bytes_[at_++] : 0; }
  int Get16() {
    const int high = Get8();
    return high << 8 | Get8();
  }

  // stb's marker read: one 0xFF, any fill bytes, then the marker; no marker
  // when the next byte is not 0xFF.
  int NextMarker() {
    if (Get8() != kMarkerPrefix) return kNoMarker;
    int marker = Get8();
    while (marker == kMarkerPrefix) marker = Get8();
    return marker;
  }

  // Over entropy-coded data up to the next marker that is not a restart
  // (0xFF 0x00 is a data byte); the marker, or kNoMarker at the end.
  int SkipEntropyData() {
    while (!AtEnd()) {
      if (Get8() != kMarkerPrefix) continue;
      int marker = Get8();
      while (marker == kMarkerPrefix) marker = Get8();
      if (marker != 0 && !IsRestart(marker)) return marker;
    }
    return kNoMarker;
  }

 private:
  const BYTE* bytes_;
  std::size_t size_;
  std::size_t at_ = 0;
};

struct DecoderTables {
  bool dc[4] = {};
  bool ac[4] = {};
};

struct Frame {
  bool progressive = false;
  int component_count = 0;
  int component_ids[kMaxComponents] = {};
};

// A segment that starts with its length: the position after it.
std::size_t SegmentEnd(JpegCursor& cursor) {
  const std::size_t start = cursor.Position();
  return start + static_cast<std::size_t>(cursor.Get16());
}

// Huffman tables of one segment, read as stb reads them; false for more
// than 256 symbols. Marks the tables it defines.
bool ReadHuffmanTables(JpegCursor& cursor, DecoderTables* tables) {
  int length = cursor.Get16() - 2;
  while (length > 0) {
    const int kind = cursor.Get8();
    const int table_class = kind >> 4;
    const int table_id = kind & 15;
    if (table_class > 1 || table_id > 3) return true;  // stb stops here
    int symbols = 0;
    for (int i = 0; i < 16; ++i) symbols += cursor.Get8();
    if (symbols > kMaxHuffmanSymbols) return false;
    if (tables != nullptr) (table_class == 0 ? tables->dc : tables->ac)[table_id] = true;
    cursor.MoveTo(cursor.Position() + static_cast<std::size_t>(symbols));
    length -= 17 + symbols;
  }
  return true;
}

// Any other segment of the header or between scans: skipped by its length.
// False where stb would fail on it.
bool SkipSegment(JpegCursor& cursor) {
  const std::size_t start = cursor.Position();
  const int length = cursor.Get16();
  if (length < 2) return false;
  cursor.MoveTo(start + static_cast<std::size_t>(length));
  return true;
}

bool ReadFrame(JpegCursor& cursor, int marker, Frame* frame) {
  const std::size_t end = SegmentEnd(cursor);
  cursor.Get8();   // precision
  cursor.Get16();  // height
  cursor.Get16();  // width
  frame->progressive = marker == kProgressiveFrame;
  frame->component_count = cursor.Get8();
  if (frame->component_count < 1 || frame->component_count > kMaxComponents) return false;
  for (int i = 0; i < frame->component_count; ++i) {
    frame->component_ids[i] = cursor.Get8();
    cursor.Get16();  // sampling, quantisation table
  }
  cursor.MoveTo(end);
  return true;
}

enum class ScanCheck { kTablesDefined, kUndefinedTable, kDecoderStops };

ScanCheck CheckScan(JpegCursor& cursor, const Frame& frame, const DecoderTables& tables) {
  const std::size_t end = SegmentEnd(cursor);
  const int count = cursor.Get8();
  if (count < 1 || count > frame.component_count) return ScanCheck::kDecoderStops;
  int selectors[kMaxComponents] = {};
  for (int i = 0; i < count; ++i) {
    const int id = cursor.Get8();
    selectors[i] = cursor.Get8();
    bool known = false;
    for (int c = 0; c < frame.component_count; ++c) known = known || frame.component_ids[c] == id;
    if (!known || (selectors[i] >> 4) > 3 || (selectors[i] & 15) > 3) return ScanCheck::kDecoderStops;
  }
  const int spectral_start = cursor.Get8();
  for (int i = 0; i < count; ++i) {
    const bool uses_dc = !frame.progressive || spectral_start == 0;
    const bool uses_ac = !frame.progressive || spectral_start != 0;
    if ((uses_dc && !tables.dc[selectors[i] >> 4]) || (uses_ac && !tables.ac[selectors[i] & 15])) {
      return ScanCheck::kUndefinedTable;
    }
  }
  cursor.MoveTo(end);
  return ScanCheck::kTablesDefined;
}

}  // namespace

bool JpegHuffmanTablesFit(const BYTE* bytes, std::size_t size) {
  for (std::size_t i = 0; i + 1 < size; ++i) {
    if (bytes[i] != kMarkerPrefix || bytes[i + 1] != kDefineHuffmanTables) continue;
    JpegCursor cursor(bytes, size);
    cursor.MoveTo(i + 2);
    if (!ReadHuffmanTables(cursor, nullptr)) return false;
  }
  return true;
}

bool JpegScansUseDefinedTables(const BYTE* bytes, std::size_t size) {
  JpegCursor cursor(bytes, size);
  if (cursor.NextMarker() != kStartOfImage) return true;
  DecoderTables tables;

  // The header: segments up to the frame, with junk between them skipped.
  int marker = cursor.NextMarker();
  while (!IsFrame(marker)) {
    if (marker == kDefineHuffmanTables) {
      if (!ReadHuffmanTables(cursor, &tables)) return false;
    } else if (marker == kNoMarker || marker == kStartOfScan || marker == kEndOfImage || !SkipSegment(cursor)) {
      return true;
    }
    marker = cursor.NextMarker();
    while (marker == kNoMarker) {
      if (cursor.AtEnd()) return true;
      marker = cursor.NextMarker();
    }
  }
  Frame frame;
  if (!ReadFrame(cursor, marker, &frame)) return true;

  // The scans and what stands between them; no junk allowed here.
  for (marker = cursor.NextMarker(); marker != kEndOfImage && marker != kNoMarker;) {
    if (marker == kStartOfScan) {
      const ScanCheck scan = CheckScan(cursor, frame, tables);
      if (scan == ScanCheck::kUndefinedTable) return false;
      if (scan == ScanCheck::kDecoderStops) return true;
      marker = cursor.SkipEntropyData();
      continue;
    }
    if (marker == kDefineHuffmanTables) {
      if (!ReadHuffmanTables(cursor, &tables)) return false;
    } else if (IsFrame(marker) || !SkipSegment(cursor)) {
      return true;
    }
    marker = cursor.NextMarker();
  }
  return true;
}

bool JpegIsSafeToDecode(const BYTE* bytes, std::size_t size) {
  return JpegHuffmanTablesFit(bytes, size) && JpegScansUseDefinedTables(bytes, size);
}

}  // namespace SkinUI
