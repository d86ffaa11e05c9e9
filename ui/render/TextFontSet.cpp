/*
 * Turns fonts from the resources into records that the set keeps, so that a font asked for twice
 * shares one record and one measurement. A request by face, size and styles first becomes a
 * handle, then a record or the caller's fallback. Measuring works on one device context, where the
 * handle last selected is remembered; a font selected there by other code would go unnoticed.
 */
#include "ui/render/TextFontSet.h"

#include "ui/core/SkinFont.h"
#include "ui/render/RenderResources.h"

namespace SkinUI {

TextFontSet::TextFontSet(HDC dc, IRenderResources* resources) : dc_(dc), resources_(resources) {}

// The handle alone identifies a record: the other fields of `info` are not compared once a record
// for it exists. A null handle gets a record too, with its metrics left as they came.
const TextFont* TextFontSet::RecordFor(const SkinFont& info) {
  for (const auto& font : fonts_) {
    if (font->font == info.font) return font.get();
  }
  auto font = std::make_unique<TextFont>();
  font->font = info.font;
  font->face = info.face;
  font->size = info.size;
  font->bold = info.bold;
  font->underline = info.underline;
  font->italic = info.italic;
  font->metrics = info.metrics;
  // The resources measure with their window's context; without a window
  // they leave their records unmeasured, and this context serves as well.
  if (!info.IsMeasured() && info.font != nullptr) {
    Select(font.get());
    GetTextMetricsW(dc_, &font->metrics);
  }
  // Each record has its own allocation, so pointers handed out earlier survive the vector's
  // growth.
  fonts_.push_back(std::move(font));
  return fonts_.back().get();
}

const TextFont* TextFontSet::Default() { return RecordFor(resources_->DefaultFontInfo()); }

const TextFont* TextFontSet::AtIndex(int index) { return RecordFor(resources_->FontInfoAt(index)); }

const TextFont* TextFontSet::Found(HFONT font, const TextFont* fallback) {
  if (font == nullptr) return fallback;
  return RecordFor(resources_->FontInfoFor(font));
}

const TextFont* TextFontSet::Variant(const TextFont& base, bool bold, bool underline, bool italic) {
  return Named(base.face.Data(), base.size, bold, underline, italic, &base);
}

const TextFont* TextFontSet::Named(LPCWSTR face, int size, bool bold, bool underline, bool italic,
                                   const TextFont* fallback) {
  // Registering may store another face than the one asked for; asking for
  // that one finds the font again on later paints instead of making it anew.
  const CUIString stored_face = resources_->RegisteredFaceFor(face, size);
  HFONT font = resources_->LookupFont(stored_face.Data(), size, bold, underline, italic);
  if (font == nullptr) font = resources_->RegisterFont(face, size, bold, underline, italic);
  return Found(font, fallback);
}

void TextFontSet::Select(const TextFont* font) {
  // Without a usable font the context keeps the one it has, and a measurement that follows uses
  // that.
  if (font == nullptr || font->font == nullptr || font->font == selected_) return;
  SelectObject(dc_, font->font);
  selected_ = font->font;
}

int TextFontSet::Width(const TextFont* font, LPCWSTR text, int count) {
  if (count <= 0) return 0;
  Select(font);
  SIZE size{0, 0};
  if (!GetTextExtentPoint32W(dc_, text, count, &size)) return 0;
  return size.cx;
}

int TextFontSet::SpaceTrailingWidth(const TextFont* font) {
  // A failed query is remembered as 0 and not repeated.
  if (!font->space_measured) {
    Select(font);
    ABC space{0, 0, 0};
    font->space_trailing = GetCharABCWidthsW(dc_, u' ', u' ', &space) ? space.abcC : 0;
    font->space_measured = true;
  }
  return font->space_trailing;
}

}  // namespace SkinUI
