// CSkinRenderer::LoadSkinImage and LoadAnimatedImage: reading an image's
// bytes from the program's resources or the skin, and turning the decoded
// pixels into DIB sections.
#include <cstring>
#include <memory>
#include <new>

#include "ui/core/ProcessSettings.h"
#include "ui/render/GifHandler.h"
#include "ui/render/ImageLoader.h"
#include "ui/render/SkinImage.h"
#include "ui/render/SkinRenderer.h"
#include "ui/skin/SkinFile.h"
#include "win32/kernel.h"
#include "win32/resource.h"

namespace SkinUI {

namespace {

// Null `bytes` is how a failed read is reported; both loaders test it before they decode.
struct ImageBytes {
  std::unique_ptr<BYTE[]> bytes;
  std::size_t size = 0;
};

// A copy of the resource's bytes: the GIF reader may rewrite its copy.
ImageBytes ReadResourceBytes(LPCWSTR name, LPCWSTR type) {
  HMODULE module = ProcessSettings::ResourceModule();
  HRSRC resource = FindResourceW(module, name, type);
  if (resource == nullptr) return {};
  const DWORD size = SizeofResource(module, resource);
  HGLOBAL loaded = LoadResource(module, resource);
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  // An empty resource counts as a failed read. Otherwise new BYTE[0] would give a non-null pointer
  // and the loaders would go on to decode nothing.
  if (data == nullptr || size == 0) return {};
  ImageBytes copy{std::unique_ptr<BYTE[]>(new (std::nothrow) BYTE[size]), size};
  if (copy.bytes == nullptr) return {};
  std::memcpy(copy.bytes.get(), data, size);
  FreeResource(loaded);
  return copy;
}

// The type alone picks the source: a resource that cannot be found does not fall back to the skin.
ImageBytes ReadImageBytes(LPCWSTR name, LPCWSTR type) {
  if (name == nullptr) return {};
  if (type != nullptr) return ReadResourceBytes(name, type);
  SkinFileBytes file = ReadSkinFileOrPlainPath(name);
  if (!file.ok()) return {};
  return {std::move(file.bytes), file.size};
}

// A top-down 32-bit section holding `rgba` premultiplied, or null.
std::unique_ptr<SkinImage> MakeImage(const BYTE* rgba, int width, int height, DWORD mask) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height puts the top row first. At 4 bytes per pixel the rows have no padding either
  // (3 pixels take 12 bytes), so the pixels can be written below as one run of width * height.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biSizeImage = static_cast<DWORD>(width) * static_cast<DWORD>(height) * 4;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  // Until a SkinImage holds the bitmap, each early return has to delete it by hand.
  if (bits == nullptr) {
    DeleteObject(bitmap);
    return nullptr;
  }
  std::unique_ptr<SkinImage> image(new (std::nothrow) SkinImage);
  if (image == nullptr) {
    DeleteObject(bitmap);
    return nullptr;
  }
  // From here ~SkinImage deletes the bitmap.
  image->bitmap = bitmap;
  image->width = width;
  image->height = height;
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  image->has_alpha = PremultiplyPixels(rgba, pixels, mask, static_cast<std::uint32_t*>(bits));
  return image;
}

}  // namespace

std::unique_ptr<SkinImage> CSkinRenderer::LoadSkinImage(LPCWSTR name, LPCWSTR resource_type, DWORD mask) {
  ImageBytes file = ReadImageBytes(name, resource_type);
  if (file.bytes == nullptr) return nullptr;
  DecodedImage decoded;
  const bool ok = DecodeImageFile(file.bytes.get(), file.size, kMaxDecodedImageBytes, &decoded);
  // The encoded bytes are freed before the DIB section is made, so that they do not add to the
  // memory of the two pixel copies.
  file.bytes.reset();
  if (!ok) return nullptr;
  return MakeImage(decoded.rgba.get(), decoded.width, decoded.height, mask);
}

std::unique_ptr<CGifHandler> CSkinRenderer::LoadAnimatedImage(LPCWSTR name, LPCWSTR resource_type, DWORD mask) {
  ImageBytes file = ReadImageBytes(name, resource_type);
  if (file.bytes == nullptr) return nullptr;
  std::unique_ptr<CGifHandler> handler(new (std::nothrow) CGifHandler);
  if (handler == nullptr) return nullptr;
  DecodedAnimation decoded;
  // A failed decode returns the handler without frames, which callers can tell from the null of a
  // failed read.
  if (!DecodeGifAnimation(file.bytes.get(), file.size, kMaxDecodedImageBytes, &decoded)) return handler;
  file.bytes.reset();
  for (int index = 0; index < decoded.frame_count; ++index) {
    std::unique_ptr<SkinImage> frame = MakeImage(decoded.FrameAt(index), decoded.width, decoded.height, mask);
    // A frame that cannot be made is left out with its delay and the later ones move up: if frame
    // 1 of 0, 1, 2 fails, the handler gets 0 and 2.
    if (frame == nullptr) continue;
    // Replaces the value MakeImage computed from the pixels, so it must come after that call.
    frame->has_alpha = true;
    frame->frame_delay = FrameDelayMilliseconds(decoded.delays != nullptr ? decoded.delays[index] : 0);
    handler->AddFrame(std::move(frame));
  }
  return handler;
}

}  // namespace SkinUI
