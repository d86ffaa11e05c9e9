// CSkinRenderer::PaintImageString: reading an image string and its modifier
// and drawing each image they describe.
#include <algorithm>

#include "ui/render/ImageString.h"
#include "ui/render/RenderResources.h"
#include "ui/render/SkinImage.h"
#include "ui/render/SkinRenderer.h"
#include "win32/user.h"

namespace SkinUI {

namespace {

class ImageStringPainter {
 public:
  ImageStringPainter(HDC dc, IRenderResources* resources, const RECT& item, const RECT& paint, LPCWSTR image_string)
      : dc_(dc), resources_(resources), item_(item), paint_(paint) {
    spec_.image_name = image_string;
    spec_.dest = item;
  }

  // Applies the pairs of one string; "file", "res" and "restype" first draw
  // what the same string described before them.
  void Read(LPCWSTR text) {
    int images = 0;
    ImageStringReader reader(text);
    CUIString key;
    CUIString value;
    while (reader.Next(&key, &value)) {
      if (key == u"file" || key == u"res") {
        if (images > 0) Draw();
        spec_.image_name = value;
        if (key == u"file") ++images;
      } else if (key == u"restype") {
        if (images > 0) Draw();
        spec_.resource_type = value;
        ++images;
      } else {
        ApplyImageStringField(spec_, key, value.Data(), item_);
      }
    }
  }

  void Draw() {
    SkinImage* image = LoadImage();
    if (image == nullptr) {
      all_found_ = false;
      return;
    }
    // The whole image stands in for 0,0,0,0 in this drawing only: a later
    // image of the string inherits the source as written, not this image's
    // size.
    CUIRect source = spec_.source;
    if (source.left == 0 && source.top == 0 && source.right == 0 && source.bottom == 0) {
      source = CUIRect(0, 0, image->width, image->height);
    }
    source.right = std::min<LONG>(source.right, image->width);
    source.bottom = std::min<LONG>(source.bottom, image->height);

    RECT unused;
    if (!IntersectRect(&unused, &spec_.dest, &item_) || !IntersectRect(&unused, &spec_.dest, &paint_)) return;
    CSkinRenderer::PaintBitmapPart(dc_, image->bitmap, spec_.dest, paint_, source, spec_.corners, image->has_alpha,
                                   spec_.fade, spec_.hole, spec_.tile_x, spec_.tile_y);
  }

  bool AllFound() const { return all_found_; }

 private:
  SkinImage* LoadImage() const {
    if (spec_.image_name.IsEmpty()) return nullptr;
    LPCWSTR type = spec_.resource_type.IsEmpty() ? nullptr : spec_.resource_type.Data();
    return resources_->ImageFor(spec_.image_name.Data(), type, spec_.mask);
  }

  HDC dc_;
  IRenderResources* resources_;
  CUIRect item_;
  CUIRect paint_;
  ImageDrawSpec spec_;
  bool all_found_ = true;
};

}  // namespace

bool CSkinRenderer::PaintImageString(HDC dc, IRenderResources* resources, const RECT& item, const RECT& paint,
                                     LPCWSTR image_string, LPCWSTR modifier) {
  if (dc == nullptr || resources == nullptr) return false;
  ImageStringPainter painter(dc, resources, item, paint, image_string);
  painter.Read(image_string);
  painter.Read(modifier);
  painter.Draw();
  return painter.AllFound();
}

}  // namespace SkinUI
