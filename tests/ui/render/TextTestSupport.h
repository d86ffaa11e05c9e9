// What the text tests share: a window manager without a window (its fonts
// are measured on the test's canvas), a skin folder with images for inline
// image tags, and layouts made the way PaintFormattedText makes them.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/framework/FrameworkSession.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "tests/ui/render/RenderTestSupport.h"
#include "ui/control/WindowManager.h"
#include "ui/core/SkinFont.h"
#include "ui/core/UIRect.h"
#include "ui/core/UIString.h"
#include "ui/render/TextFontSet.h"
#include "ui/render/TextLayout.h"
#include "win32/gdi.h"

namespace text_test {

using test_support::Utf8;

// An item's place and what it shows, for readable failures.
struct Placed {
  std::string text;  // "..." for an ellipsis, "[image]" for an image
  SkinUI::TextCoord x = 0;
  SkinUI::TextCoord y = 0;

  bool operator==(const Placed& other) const { return text == other.text && x == other.x && y == other.y; }
};
void PrintTo(const Placed& placed, std::ostream* os);

class TextTest : public render_test::RenderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lays `text` out in `rect` as PaintFormattedText does (without the
  // alignment of the whole text, which moves the rectangle first).
  const SkinUI::TextLayout& Lay(const std::u16string& text, const RECT& rect, UINT format, int link_capacity = 0,
                                const SkinUI::CUIString* hovered_link = nullptr, bool align_lines = false);

  // The default font and the default font's variants the tags register.
  const SkinUI::SkinFont& DefaultFont() { return manager_->DefaultFontInfo(); }
  // Null while no tag has asked for that variant.
  HFONT Variant(bool bold, bool underline, bool italic) const;
  // Advance of `text` in `font`, and the font's metrics, on the canvas.
  int Width(HFONT font, const std::u16string& text) const;
  TEXTMETRICW Metrics(HFONT font) const;
  int LineHeight(HFONT font) const;

  static std::vector<Placed> Items(const SkinUI::TextLine& line, const std::u16string& text);

  test_support::FreshProcessSettings settings_;
  render_test::Canvas canvas_{240, 120};
  test_support::TempFolder skin_;
  std::unique_ptr<SkinUI::CWindowManagerUI> manager_;

 private:
  std::unique_ptr<SkinUI::TextFontSet> fonts_;
  std::deque<std::u16string> texts_;
  std::deque<std::unique_ptr<SkinUI::TextLayout>> layouts_;
};

::testing::AssertionResult SameRect(const RECT& actual, const RECT& expected);

}  // namespace text_test
