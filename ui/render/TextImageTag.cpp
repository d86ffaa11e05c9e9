/*
 * Resolves a tag's arguments to one frame of an image, reading the leading word and the numbers
 * first and letting image-string pairs, when there are any, replace the name.
 */
#include "ui/render/TextImageTag.h"

#include "ui/core/UIString.h"
#include "ui/render/ImageString.h"
#include "ui/render/RenderResources.h"
#include "ui/render/SkinImage.h"
#include "ui/render/TextTagReader.h"

namespace SkinUI {

bool ReadTextImageTag(IRenderResources* resources, LPCWSTR arguments, int length, TextImageFrame* frame) {
  const CUIString text(arguments, length);
  LPCWSTR p = SkipTagBlanks(text.Data());
  const CUIString first(p, static_cast<int>(SkipTagWord(p) - p));
  p = SkipTagWord(p);
  int count = ReadTagNumber(&p, 1);
  int index = ReadTagNumber(&p, 0);
  if (count < 1) count = 1;
  if (index < 0 || index >= count) index = 0;

  CUIString name = first;
  CUIString type;
  int pairs = text.Find(u"file='");
  const int res = text.Find(u"res='");
  // Reading starts at whichever pair comes first, so that a `res` before a `file` is not skipped.
  // When both are given, the later one names the image.
  if (pairs < 0 || (res >= 0 && res < pairs)) pairs = res;
  if (pairs >= 0) {
    name.Clear();
    ImageStringReader reader(text.Data() + pairs);
    CUIString key;
    CUIString value;
    while (reader.Next(&key, &value)) {
      if (key == u"file" || key == u"res") name = value;
      if (key == u"restype") type = value;
    }
  }
  if (name.IsEmpty()) return false;
  const SkinImage* image = resources->ImageFor(name.Data(), type.IsEmpty() ? nullptr : type.Data(), 0);
  if (image == nullptr) return false;
  frame->image = image;
  // An image 92 wide with count 3 and index 1 gives a frame 30 wide at left 30; the 2 columns left
  // over belong to no frame.
  frame->width = image->width / count;
  frame->height = image->height;
  frame->left = index * frame->width;
  return true;
}

}  // namespace SkinUI
