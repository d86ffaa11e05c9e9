// Image files made by the tests themselves (PNG through stb_image_write, GIF
// and BMP written by hand) and a skin folder of their own to put them in.
// Header only: the core and render test programs both use it.
#pragma once

#include <stb/stb_image_write.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "win32/types.h"

namespace image_test {

using Bytes = std::vector<std::uint8_t>;

// One RGBA pixel as the decoder returns it.
struct Rgba {
  std::uint8_t r, g, b, a;
};

inline Bytes EncodePng(int width, int height, const std::vector<Rgba>& pixels) {
  Bytes out;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<Bytes*>(context);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), begin, begin + size);
      },
      &out, width, height, 4, pixels.data(), width * 4);
  return out;
}

// A baseline JPEG of RGB pixels (alpha ignored).
inline Bytes EncodeJpeg(int width, int height, const std::vector<Rgba>& pixels) {
  std::vector<std::uint8_t> rgb;
  for (const Rgba& p : pixels) rgb.insert(rgb.end(), {p.r, p.g, p.b});
  Bytes out;
  stbi_write_jpg_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<Bytes*>(context);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), begin, begin + size);
      },
      &out, width, height, 3, rgb.data(), 90);
  return out;
}

inline Bytes SolidPng(int width, int height, Rgba colour) {
  return EncodePng(width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height, colour));
}

// A PNG whose header claims width x height; its data holds one pixel.
inline Bytes PngClaimingSize(std::uint32_t width, std::uint32_t height) {
  Bytes png = SolidPng(1, 1, {1, 2, 3, 255});
  // The IHDR data begins after the 8-byte signature, 4-byte length and type.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  return png;  // the chunk's CRC no longer matches; stb does not check it
}

// A bottom-up 24-bit BMP: `pixel_bytes` holds the rows, bottom row first,
// each pixel as blue, green, red and each row padded to 4 bytes.
inline Bytes Bmp24(int width, int height, const Bytes& pixel_bytes) {
  const auto le32 = [](Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  Bytes bmp = {'B', 'M'};
  le32(bmp, static_cast<std::uint32_t>(54 + pixel_bytes.size()));
  le32(bmp, 0);
  le32(bmp, 54);
  le32(bmp, 40);
  le32(bmp, static_cast<std::uint32_t>(width));
  le32(bmp, static_cast<std::uint32_t>(height));
  bmp.insert(bmp.end(), {1, 0, 24, 0});
  le32(bmp, 0);  // no compression
  le32(bmp, static_cast<std::uint32_t>(pixel_bytes.size()));
  for (int i = 0; i < 4; ++i) le32(bmp, 0);
  bmp.insert(bmp.end(), pixel_bytes.begin(), pixel_bytes.end());
  return bmp;
}

// GIF files with a four-colour global palette: 0 black, 1 red, 2 green,
// 3 blue. Frames are written with uncompressed LZW codes.
class GifBuilder {
 public:
  enum Disposal { kNone = 1, kRestoreBackground = 2, kRestorePrevious = 3 };

  GifBuilder(int width, int height) {
    Append("GIF89a");
    Append16(width);
    Append16(height);
    bytes_.insert(bytes_.end(), {0x81, 0, 0});  // global table of 4 colours
    bytes_.insert(bytes_.end(), {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255});
  }

  // A frame of palette indices at (x, y); `delay` in hundredths of a second.
  GifBuilder& Frame(int x, int y, int width, int height, const std::vector<int>& indices, int delay,
                    Disposal disposal = kNone, int transparent_index = -1) {
    const int packed = disposal << 2 | (transparent_index >= 0 ? 1 : 0);
    bytes_.insert(bytes_.end(), {0x21, 0xF9, 4, static_cast<std::uint8_t>(packed)});
    Append16(delay);
    bytes_.push_back(static_cast<std::uint8_t>(transparent_index >= 0 ? transparent_index : 0));
    bytes_.push_back(0);
    bytes_.push_back(0x2C);
    Append16(x);
    Append16(y);
    Append16(width);
    Append16(height);
    bytes_.push_back(0);
    AppendCodes(indices);
    return *this;
  }

  GifBuilder& SolidFrame(int width, int height, int index, int delay, Disposal disposal = kNone) {
    return Frame(0, 0, width, height, std::vector<int>(static_cast<std::size_t>(width) * height, index), delay,
                 disposal);
  }

  GifBuilder& RawBytes(const Bytes& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
  }

  Bytes Finish() const {
    Bytes done = bytes_;
    done.push_back(0x3B);
    return done;
  }
  Bytes Unfinished() const { return bytes_; }

 private:
  void Append(const char* text) {
    for (; *text != '\0'; ++text) bytes_.push_back(static_cast<std::uint8_t>(*text));
  }
  void Append16(int value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
  }
  // Minimum code size 8: 9-bit codes, with a clear code often enough that
  // the code size never grows.
  void AppendCodes(const std::vector<int>& indices) {
    constexpr int kClear = 256;
    std::vector<int> codes;
    for (std::size_t i = 0; i < indices.size(); ++i) {
      if (i % (kClear - 3) == 0) codes.push_back(kClear);
      codes.push_back(indices[i]);
    }
    codes.push_back(kClear + 1);
    Bytes packed;
    std::uint32_t value = 0;
    int bits = 0;
    for (int code : codes) {
      value |= static_cast<std::uint32_t>(code) << bits;
      bits += 9;
      while (bits >= 8) {
        packed.push_back(static_cast<std::uint8_t>(value & 0xFF));
        value >>= 8;
        bits -= 8;
      }
    }
    if (bits > 0) packed.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(8);
    for (std::size_t at = 0; at < packed.size(); at += 255) {
      const std::size_t length = std::min<std::size_t>(255, packed.size() - at);
      bytes_.push_back(static_cast<std::uint8_t>(length));
      bytes_.insert(bytes_.end(), packed.begin() + static_cast<std::ptrdiff_t>(at),
                    packed.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    bytes_.push_back(0);
  }

  Bytes bytes_;
};

// A folder of its own under the system's temporary folder, removed with
// everything in it at the end.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gatrel-image-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The folder with a trailing separator, as the skin folder is given.
  std::u16string WidePath() const { return Widen(path_.string() + "/"); }

  // Writes `bytes` to `name` ("title/bk.png"), making folders as needed.
  std::filesystem::path Write(const std::string& name, const Bytes& bytes) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return file;
  }

  static std::u16string Widen(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

 private:
  std::filesystem::path path_;
};

}  // namespace image_test
