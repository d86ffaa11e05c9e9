// The fonts one formatted-text call uses: the resources' fonts as records
// measured on the call's device context, the variants and named fonts that
// tags ask for (looked up in the resources, registered there when missing),
// and text measured in them.
#pragma once

#include <memory>
#include <vector>

#include "ui/core/UIString.h"
#include "win32/gdi.h"
#include "win32/types.h"

namespace SkinUI {

class IRenderResources;
struct SkinFont;

struct TextFont {
  HFONT font = nullptr;  // owned by the resources
  CUIString face;        // as the resources stored it
  int size = 0;
  bool bold = false;
  bool underline = false;
  bool italic = false;
  TEXTMETRICW metrics{};
  // The space character's C width, measured when first asked for.
  mutable bool space_measured = false;
  mutable int space_trailing = 0;

  // The height a line of this font takes.
  int LineHeight() const { return metrics.tmHeight + metrics.tmExternalLeading; }
};

class TextFontSet {
 public:
  // Neither is owned; both must outlive the set. Measuring selects fonts
  // into `dc`; the caller gives the context its own font back afterwards.
  TextFontSet(HDC dc, IRenderResources* resources);
  TextFontSet(const TextFontSet&) = delete;
  TextFontSet& operator=(const TextFontSet&) = delete;

  // Records stay valid as long as the set.
  const TextFont* Default();
  // The resources' font of that index; out of range: the default font.
  const TextFont* AtIndex(int index);
  // `base` with these styles, the face and size kept. `base` itself when
  // the font can neither be found nor made.
  const TextFont* Variant(const TextFont& base, bool bold, bool underline, bool italic);
  // The font of that face, size and styles; `fallback` when it can neither
  // be found nor made.
  const TextFont* Named(LPCWSTR face, int size, bool bold, bool underline, bool italic, const TextFont* fallback);

  // Makes `font` the context's font unless it is already.
  void Select(const TextFont* font);
  // The advance of `count` code units of `text` in `font`.
  int Width(const TextFont* font, LPCWSTR text, int count);
  // The space character's C width in `font`.
  int SpaceTrailingWidth(const TextFont* font);

  HDC DC() const { return dc_; }

 private:
  const TextFont* RecordFor(const SkinFont& info);
  const TextFont* Found(HFONT font, const TextFont* fallback);

  HDC dc_;
  IRenderResources* resources_;
  HFONT selected_ = nullptr;
  std::vector<std::unique_ptr<TextFont>> fonts_;
};

}  // namespace SkinUI
