// The image registry of CWindowManagerUI: images decoded once per window and
// name.
#include "ui/control/WindowManager.h"
#include "ui/render/SkinImage.h"
#include "ui/render/SkinRenderer.h"

namespace SkinUI {

namespace {

// The resource number a name with a resource type gives: its leading decimal
// digits. Null when it has none or they exceed the numbers resources have.
LPCWSTR ResourceNumberOf(LPCWSTR name) {
  if (name == nullptr || name[0] < u'0' || name[0] > u'9') return nullptr;
  unsigned number = 0;
  for (LPCWSTR p = name; *p >= u'0' && *p <= u'9'; ++p) {
    number = number * 10 + static_cast<unsigned>(*p - u'0');
    if (number > 0xFFFF) return nullptr;
  }
  return MAKEINTRESOURCEW(number);
}

}  // namespace

SkinImage* CWindowManagerUI::RegisterImage(LPCWSTR name, LPCWSTR resource_type, DWORD mask) {
  if (name == nullptr) return nullptr;
  // The first image of a name stays: do not decode another one for nothing.
  if (images_.Find(name, false) != nullptr) return nullptr;
  std::unique_ptr<SkinImage> image;
  if (resource_type != nullptr) {
    LPCWSTR number = ResourceNumberOf(name);
    if (number == nullptr) return nullptr;
    image = CSkinRenderer::LoadSkinImage(number, resource_type, mask);
  } else {
    image = CSkinRenderer::LoadSkinImage(name, nullptr, mask);
  }
  if (image == nullptr) return nullptr;
  if (resource_type != nullptr) image->resource_type = resource_type;
  image->mask_color = mask;
  SkinImage* registered = image.get();
  return images_.Insert(name, image) ? registered : nullptr;
}

SkinImage* CWindowManagerUI::ImageFor(LPCWSTR name, LPCWSTR resource_type, DWORD mask) {
  if (name == nullptr) return nullptr;
  if (SkinImage* image = images_.Find(name)) return image;
  return RegisterImage(name, resource_type, mask);
}

void CWindowManagerUI::FreeImages() {
  images_.Clear(0);
}

}  // namespace SkinUI
