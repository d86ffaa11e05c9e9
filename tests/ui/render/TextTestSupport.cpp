/*
 * Builds the surroundings for each text test and turns layout results into values that are easy to
 * compare. SetUp makes the skin images, the manager and a font set on the canvas's context; Lay
 * then runs a layout over them and keeps it, with its text, for the rest of the test. The
 * measuring helpers use the same canvas, so expected positions come from the same fonts as the
 * layout's. TearDown takes things apart in the reverse order of their dependence.
 */
#include "tests/ui/render/TextTestSupport.h"

#include <sstream>


namespace text_test {

using SkinUI::CWindowManagerUI;
using SkinUI::TextItemKind;

void TextTest::SetUp() {
  RenderTest::SetUp();
  CWindowManagerUI::SetSkinFolder(skin_.WidePath().c_str());
  skin_.Write("red.png", test_support::SolidPng(12, 10, {255, 0, 0, 255}));
  skin_.Write("tall.png", test_support::SolidPng(6, 40, {0, 0, 255, 255}));
  // Three frames of 8 x 6 side by side.
  skin_.Write("strip.png", test_support::SolidPng(24, 6, {0, 255, 0, 255}));
  manager_ = std::make_unique<CWindowManagerUI>();
  // Takes the manager's raw pointer, so the manager has to exist first.
  fonts_ = std::make_unique<SkinUI::TextFontSet>(canvas_.dc(), manager_.get());
}

void TextTest::TearDown() {
  // Layouts point to the font set and the manager, and the font set points to the manager, so they
  // go in this order. The stock font is selected before the manager goes because GDI does not
  // delete a font that is still selected in a context.
  layouts_.clear();
  fonts_.reset();
  SelectObject(canvas_.dc(), GetStockObject(SYSTEM_FONT));
  manager_.reset();
  RenderTest::TearDown();
}

const SkinUI::TextLayout& TextTest::Lay(const std::u16string& text, const RECT& rect, UINT format, int link_capacity,
                                        const SkinUI::CUIString* hovered_link, bool align_lines) {
  // The options carry a bare pointer into the stored string. A deque leaves its elements in place
  // when it grows at the end; a vector would move them, and a short string's characters with them.
  texts_.push_back(text);
  SkinUI::TextLayoutOptions options;
  options.text = texts_.back().c_str();
  options.length = static_cast<int>(texts_.back().size());
  options.rect = rect;
  options.format = format;
  options.color = 0xFF102030;
  options.link_capacity = link_capacity;
  options.hovered_link = hovered_link;
  options.align_lines = align_lines;
  layouts_.push_back(std::make_unique<SkinUI::TextLayout>(fonts_.get(), manager_.get(), options));
  layouts_.back()->Run();
  // Stays valid until TearDown, so a test may hold several layouts at once.
  return *layouts_.back();
}

HFONT TextTest::Variant(bool bold, bool underline, bool italic) const {
  const SkinUI::SkinFont& font = manager_->DefaultFontInfo();
  // The lookup goes by the registered face, so the default font's face name is translated first.
  const SkinUI::CUIString face = manager_->RegisteredFaceFor(font.face.Data(), font.size);
  return manager_->LookupFont(face.Data(), font.size, bold, underline, italic);
}

int TextTest::Width(HFONT font, const std::u16string& text) const {
  HGDIOBJ previous = SelectObject(canvas_.dc(), font);
  SIZE size{0, 0};
  // `size` starts at zero, so a failed call gives a width of 0. The length counts UTF-16 units,
  // not characters.
  GetTextExtentPoint32W(canvas_.dc(), text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(canvas_.dc(), previous);
  return size.cx;
}

TEXTMETRICW TextTest::Metrics(HFONT font) const {
  HGDIOBJ previous = SelectObject(canvas_.dc(), font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(canvas_.dc(), &metrics);
  SelectObject(canvas_.dc(), previous);
  return metrics;
}

int TextTest::LineHeight(HFONT font) const {
  const TEXTMETRICW metrics = Metrics(font);
  return metrics.tmHeight + metrics.tmExternalLeading;
}

std::vector<Placed> TextTest::Items(const SkinUI::TextLine& line, const std::u16string& text) {
  std::vector<Placed> items;
  for (const SkinUI::TextItem& item : line.items) {
    Placed placed;
    placed.x = item.x;
    placed.y = item.y;
    if (item.kind == TextItemKind::kText) {
      // `start` and `length` index the marked-up text, so `text` must be the string that was laid
      // out: in "<b>b</b> hello" the first item is start 3, length 1. A start past the end makes
      // substr throw.
      placed.text = Utf8(text.substr(static_cast<std::size_t>(item.start), static_cast<std::size_t>(item.length)));
    } else {
      placed.text = item.kind == TextItemKind::kEllipsis ? "..." : "[image]";
    }
    items.push_back(placed);
  }
  return items;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Placed.
void PrintTo(const Placed& placed, std::ostream* os) {
  *os << "\"" << placed.text << "\" at (" << placed.x << "," << placed.y << ")";
}

::testing::AssertionResult SameRect(const RECT& actual, const RECT& expected) {
  // RECT has no operator== of its own, so the edges are compared one by one and a failure prints
  // both rectangles.
  if (actual.left == expected.left && actual.top == expected.top && actual.right == expected.right &&
      actual.bottom == expected.bottom) {
    return ::testing::AssertionSuccess();
  }
  std::ostringstream out;
  out << "(" << actual.left << "," << actual.top << "," << actual.right << "," << actual.bottom << ") != ("
      << expected.left << "," << expected.top << "," << expected.right << "," << expected.bottom << ")";
  return ::testing::AssertionFailure() << out.str();
}

}  // namespace text_test
